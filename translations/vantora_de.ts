<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CodePage</name>
    <message>
        <source>The code page &quot;%1&quot; is not known to this system.</source>
        <translation>Die Codepage „%1“ ist diesem System nicht bekannt.</translation>
    </message>
    <message>
        <source>The code page &quot;%1&quot; is not a single-byte ANSI code page.</source>
        <translation>Die Codepage „%1“ ist keine Einzelbyte-ANSI-Codepage.</translation>
    </message>
</context>
<context>
    <name>DataFolderChoice</name>
    <message>
        <source>The data folder used last, %1, is no longer there.</source>
        <translation>Der zuletzt verwendete Datenordner %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The data folder used last, %1, no longer holds the catalogue: the file %2 is missing.</source>
        <translation>Der zuletzt verwendete Datenordner %1 enthält den Katalog nicht mehr: Die Datei %2 fehlt.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be copied to %2: %3</source>
        <translation>Die Datei %1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Die Katalogdatei „%1“ wurde im Datenordner nicht gefunden.</translation>
    </message>
    <message>
        <source>The sample catalogue is not complete in %1.</source>
        <translation>Der Beispielkatalog in %1 ist nicht vollständig.</translation>
    </message>
    <message>
        <source>Choose the folder of the catalogue</source>
        <translation>Ordner des Katalogs wählen</translation>
    </message>
    <message>
        <source>%1

Choose the folder that holds the catalogue files.</source>
        <translation>%1

Bitte wählen Sie den Ordner, der die Katalogdateien enthält.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation of VANTORA.</source>
        <translation>Diese VANTORA-Installation enthält keinen Beispielkatalog.</translation>
    </message>
</context>
<context>
    <name>DescriptionEditor</name>
    <message>
        <source>This catalogue has no descriptions to translate.</source>
        <translation>Dieser Katalog enthält keine Beschreibungen zum Übersetzen.</translation>
    </message>
    <message>
        <source>%1

The lines of this block were not saved.</source>
        <translation>%1

Die Zeilen dieses Blocks wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>FileSlots</name>
    <message>
        <source>%1

File: %2
Folder: %3</source>
        <translation>%1

Datei: %2
Ordner: %3</translation>
    </message>
    <message>
        <source>The program asked for an invalid file slot.</source>
        <translation>Das Programm hat einen ungültigen Dateikanal angefordert.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Die Katalogdatei „%1“ wurde im Datenordner nicht gefunden.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Katalogdatei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Katalogdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The program built a record of the wrong length for &quot;%1&quot;.</source>
        <translation>Das Programm hat für „%1“ einen Datensatz mit falscher Länge erzeugt.</translation>
    </message>
    <message>
        <source>The program wrote to a catalogue file that is not open.</source>
        <translation>Das Programm hat in eine Katalogdatei geschrieben, die nicht geöffnet ist.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: it is read-only.</source>
        <translation>In die Katalogdatei „%1“ kann nicht geschrieben werden: Sie ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;.</source>
        <translation>Datensatz %1 liegt hinter dem Ende der Katalogdatei „%2“.</translation>
    </message>
    <message>
        <source>The file ended early.</source>
        <translation>Die Datei endet vorzeitig.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: %2</source>
        <translation>In die Katalogdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1
Record %2 may be damaged: it could not be put back.</source>
        <translation>%1
Datensatz %2 ist möglicherweise beschädigt: Er konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1
Records %2 to %3 may be damaged: they could not be put back.</source>
        <translation>%1
Die Datensätze %2 bis %3 sind möglicherweise beschädigt: Sie konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>%1
Some of the records written before could not be put back.</source>
        <translation>%1
Einige der zuvor geschriebenen Datensätze konnten nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The dealer information cannot be saved.

%1</source>
        <translation>Die Händlerangaben können nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Phone: %1 (toll free)</source>
        <translation>Telefon: %1 (gebührenfrei)</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefon: %1</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
    <message>
        <source>The list prices cannot be switched.

%1</source>
        <translation>Die Listenpreise können nicht umgeschaltet werden.

%1</translation>
    </message>
</context>
<context>
    <name>LanguageFiles</name>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;; nothing was written.</source>
        <translation>Datensatz %1 liegt hinter dem Ende der Katalogdatei „%2“; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its texts are shown, but nothing typed is stored.</source>
        <translation>In die Sprachdatei „%1“ kann nicht geschrieben werden: Sie ist schreibgeschützt. Ihre Texte werden angezeigt, Eingaben aber nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>The language file &quot;%1&quot; was not found in the data folder; the working language stays as it was.</source>
        <translation>Die Sprachdatei „%1“ wurde im Datenordner nicht gefunden; die Arbeitssprache bleibt unverändert.</translation>
    </message>
    <message>
        <source>Every letter from B to Z is taken by a language, so no new language can be created. Nothing was changed.</source>
        <translation>Alle Buchstaben von B bis Z sind bereits durch Sprachen belegt, daher kann keine neue Sprache angelegt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>%1

No language was created.</source>
        <translation>%1

Es wurde keine Sprache angelegt.</translation>
    </message>
</context>
<context>
    <name>NewLanguage</name>
    <message>
        <source>The master file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Die Stammdatei „%1“ wurde im Datenordner nicht gefunden.</translation>
    </message>
    <message>
        <source>The master file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Stammdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be made in the data folder: %2</source>
        <translation>Die neue Datei „%1“ kann im Datenordner nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be written: %2</source>
        <translation>Die neue Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die neue Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The master prompt file &quot;SGDEC1A.DAT&quot; has no record %1 for the language&apos;s name.</source>
        <translation>Die Stamm-Textdatei „SGDEC1A.DAT“ hat keinen Datensatz %1 für den Namen der Sprache.</translation>
    </message>
    <message>
        <source>The language&apos;s name cannot be written into &quot;%1&quot;: %2</source>
        <translation>Der Name der Sprache kann nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; left from an earlier language cannot be replaced.</source>
        <translation>Die von einer früheren Sprache übrig gebliebene Datei „%1“ kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be put in place in the data folder.</source>
        <translation>Die neue Datei „%1“ kann im Datenordner nicht an ihren Platz gebracht werden.</translation>
    </message>
</context>
<context>
    <name>PagePrinters</name>
    <message>
        <source>Nothing was printed: no default printer is set up.</source>
        <translation>Es wurde nichts gedruckt: Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>Nothing was printed: no room for the printout in the temporary folder.</source>
        <translation>Es wurde nichts gedruckt: Im temporären Ordner ist kein Platz für den Ausdruck.</translation>
    </message>
    <message>
        <source>Nothing was printed: the page for the printer %1 could not be prepared.</source>
        <translation>Es wurde nichts gedruckt: Die Seite für den Drucker %1 konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer %1 did not take the job (%2).</source>
        <translation>Es wurde nichts gedruckt: Der Drucker %1 hat den Auftrag nicht angenommen (%2).</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>Die Seite konnte nicht nach %1 geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>PriceConversion</name>
    <message>
        <source>The list prices are hidden (Help, Prices). While they are hidden every price reads as zero and would be stored as &quot;NO STOCK&quot;, so the prices cannot be converted now. Show the list prices first.</source>
        <translation>Die Listenpreise sind ausgeblendet (Hilfe, Preise). Solange sie ausgeblendet sind, wird jeder Preis als null gelesen und würde als „NO STOCK“ gespeichert; die Preise können daher jetzt nicht umgerechnet werden. Blenden Sie zuerst die Listenpreise ein.</translation>
    </message>
    <message>
        <source>This catalogue has no items, so there are no prices to convert.</source>
        <translation>Dieser Katalog enthält keine Artikel, es gibt also keine Preise umzurechnen.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its prices cannot be converted.</source>
        <translation>In die Sprachdatei „%1“ kann nicht geschrieben werden: Sie ist schreibgeschützt. Ihre Preise können nicht umgerechnet werden.</translation>
    </message>
    <message>
        <source>%1

No price was changed.</source>
        <translation>%1

Es wurde kein Preis geändert.</translation>
    </message>
    <message>
        <source>%1

Some prices were changed before the failure.</source>
        <translation>%1

Vor dem Fehler wurden bereits einige Preise geändert.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1
The catalogue texts are read as Windows-1252.</source>
        <translation>%1
Die Katalogtexte werden als Windows-1252 gelesen.</translation>
    </message>
</context>
<context>
    <name>QuoteDocument</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>an item text as the choice list shows it</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>&quot;%1 %2&quot;</source>
        <comment>part code and item text as the choice list shows them</comment>
        <translation>„%1 %2“</translation>
    </message>
    <message>
        <source>The guide now starts with choice record %1, %2; the quote starts with choice record %3, %4.</source>
        <translation>Die Auswahlhilfe beginnt jetzt mit Auswahldatensatz %1, %2; das Angebot beginnt mit Auswahldatensatz %3, %4.</translation>
    </message>
    <message>
        <source>Selection %1, %2 (choice record %3)</source>
        <translation>Auswahl %1, %2 (Auswahldatensatz %3)</translation>
    </message>
    <message>
        <source>%1: the selections now end before it, with code %2.</source>
        <translation>%1: Die Auswahl endet jetzt schon davor, mit Code %2.</translation>
    </message>
    <message>
        <source>%1: the guide now stops before it.</source>
        <translation>%1: Die Auswahlhilfe endet jetzt schon davor.</translation>
    </message>
    <message>
        <source>%1: the choice file now ends at record %2.</source>
        <translation>%1: Die Auswahldatei endet jetzt bei Datensatz %2.</translation>
    </message>
    <message>
        <source>%1: question %2 no longer offers it.</source>
        <translation>%1: Frage %2 bietet diese Auswahl nicht mehr an.</translation>
    </message>
    <message>
        <source>%1: the record now shows %2.</source>
        <translation>%1: Der Datensatz zeigt jetzt %2.</translation>
    </message>
    <message>
        <source>%1: it no longer leads to a further question.</source>
        <translation>%1: Diese Auswahl führt nicht mehr zu einer weiteren Frage.</translation>
    </message>
    <message>
        <source>%1: the selection history is full.</source>
        <translation>%1: Der Auswahlverlauf ist voll.</translation>
    </message>
    <message>
        <source>The quote could not be saved.

File: %1
Reason: %2

Nothing was written; a file that was there stays as it was.</source>
        <translation>Das Angebot konnte nicht gespeichert werden.

Datei: %1
Grund: %2

Es wurde nichts geschrieben; eine vorhandene Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Angebot speichern</translation>
    </message>
    <message>
        <source>%1

cannot be opened as a quote: %2.

The quote on show stays as it was.</source>
        <translation>%1

kann nicht als Angebot geöffnet werden: %2.

Das angezeigte Angebot bleibt unverändert.</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Angebot öffnen</translation>
    </message>
    <message>
        <source>The catalogue&apos;s data version is now %1; the quote was made on %2.</source>
        <translation>Die Datenversion des Katalogs ist jetzt %1; das Angebot wurde mit %2 erstellt.</translation>
    </message>
    <message>
        <source>The quote was made in language %1; the working language is %2. Item texts were not compared, part codes were.</source>
        <translation>Das Angebot wurde in der Sprache %1 erstellt; die Arbeitssprache ist %2. Verglichen wurden die Artikelnummern, nicht die Artikeltexte.</translation>
    </message>
    <message>
        <source>%1

was not made for this catalogue: none of its selections is offered as the quote saw it.

%2

The quote on show stays as it was.</source>
        <translation>%1

wurde nicht für diesen Katalog erstellt: Keine seiner Auswahlen wird so angeboten, wie das Angebot sie gespeichert hat.

%2

Das angezeigte Angebot bleibt unverändert.</translation>
    </message>
    <message>
        <source>Every selection was made again; the page shows today&apos;s prices.</source>
        <translation>Alle Auswahlen wurden erneut getroffen; die Seite zeigt die heutigen Preise.</translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not, and the summary page was not laid out.</source>
        <translation>
            <numerusform>Das Angebot wurde geöffnet, soweit es noch passt: %1 seiner %n Auswahl wurde erneut getroffen, die folgenden nicht, und die Übersichtsseite wurde nicht aufgebaut.</numerusform>
            <numerusform>Das Angebot wurde geöffnet, soweit es noch passt: %1 seiner %n Auswahlen wurden erneut getroffen, die folgenden nicht, und die Übersichtsseite wurde nicht aufgebaut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not.</source>
        <translation>
            <numerusform>Das Angebot wurde geöffnet, soweit es noch passt: %1 seiner %n Auswahl wurde erneut getroffen, die folgenden nicht.</numerusform>
            <numerusform>Das Angebot wurde geöffnet, soweit es noch passt: %1 seiner %n Auswahlen wurden erneut getroffen, die folgenden nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The catalogue has changed since %1 was saved:

%2

%3</source>
        <translation>Der Katalog hat sich geändert, seit %1 gespeichert wurde:

%2

%3</translation>
    </message>
    <message numerus="yes">
        <source>The summary page now has %n priced lines; the quote had %1. The quantities were put back on the first %2.</source>
        <translation>
            <numerusform>Die Übersichtsseite hat jetzt %n Preiszeile; das Angebot hatte %1. Die Mengen wurden in die ersten %2 übernommen.</numerusform>
            <numerusform>Die Übersichtsseite hat jetzt %n Preiszeilen; das Angebot hatte %1. Die Mengen wurden in die ersten %2 übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>QuoteFile</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>ist keine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>holds a broken character</source>
        <translation>enthält ein beschädigtes Zeichen</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;</source>
        <translation>das Feld „%1“</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than a quote can be (%1 bytes)</source>
        <translation>die Datei ist größer, als ein Angebot sein kann (%1 Byte)</translation>
    </message>
    <message>
        <source>the file is not a quote, or it is damaged: its text is not complete JSON (%1 at character %2)</source>
        <translation>die Datei ist kein Angebot oder sie ist beschädigt: Ihr Text ist kein vollständiges JSON (%1 bei Zeichen %2)</translation>
    </message>
    <message>
        <source>the file is not a quote: it holds no JSON object</source>
        <translation>die Datei ist kein Angebot: Sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: its format is &quot;%1&quot;</source>
        <translation>die Datei ist kein VANTORA-Angebot: Ihr Format ist „%1“</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: it names no format</source>
        <translation>die Datei ist kein VANTORA-Angebot: Sie nennt kein Format</translation>
    </message>
    <message>
        <source>the quote was saved by a newer VANTORA in format version %1; this VANTORA reads version %2</source>
        <translation>das Angebot wurde von einer neueren VANTORA-Version im Format %1 gespeichert; diese Version liest Format %2</translation>
    </message>
    <message>
        <source>is not a language letter from A to Z</source>
        <translation>ist kein Sprachbuchstabe von A bis Z</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>ist keine Liste</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>enthält mehr als %1 Einträge</translation>
    </message>
    <message>
        <source>selection %1:</source>
        <translation>Auswahl %1:</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>its start mark is not true or false</source>
        <translation>ihre Startmarke ist weder true noch false</translation>
    </message>
    <message>
        <source>only the first selection can be the start entry</source>
        <translation>nur die erste Auswahl kann der Starteintrag sein</translation>
    </message>
    <message>
        <source>is not a list of at most %1 quantities</source>
        <translation>ist keine Liste von höchstens %1 Mengen</translation>
    </message>
    <message>
        <source>quantity %1</source>
        <translation>Menge %1</translation>
    </message>
    <message>
        <source>holds a control character or a line break</source>
        <translation>enthält ein Steuerzeichen oder einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the quote</source>
        <translation>das Angebot</translation>
    </message>
    <message>
        <source>the quote is damaged: %1 %2</source>
        <translation>das Angebot ist beschädigt: %1 %2</translation>
    </message>
    <message>
        <source>%1 holds the field &quot;%2&quot;, which quotes of format version %3 do not have; this VANTORA would lose it at the next save</source>
        <translation>%1 enthält das Feld „%2“, das Angebote im Format %3 nicht haben; diese VANTORA-Version würde es beim nächsten Speichern verlieren</translation>
    </message>
    <message>
        <source>selection %1</source>
        <translation>Auswahl %1</translation>
    </message>
    <message>
        <source>is not a date and time in UTC to the second (such as &quot;2026-03-04T05:06:07Z&quot;)</source>
        <translation>ist keine sekundengenaue UTC-Angabe von Datum und Uhrzeit (wie „2026-03-04T05:06:07Z“)</translation>
    </message>
    <message>
        <source>selection %1: its choice record</source>
        <translation>Auswahl %1: ihr Auswahldatensatz</translation>
    </message>
    <message>
        <source>selection %1: its part code</source>
        <translation>Auswahl %1: ihre Artikelnummer</translation>
    </message>
    <message>
        <source>selection %1: its item text</source>
        <translation>Auswahl %1: ihr Artikeltext</translation>
    </message>
</context>
<context>
    <name>QuoteMenu</name>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>VANTORA-Angebote (*.%1)</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Angebot öffnen</translation>
    </message>
    <message>
        <source>The quote %1 is no longer there. It has been taken off the list of recent quotes.</source>
        <translation>Das Angebot %1 ist nicht mehr vorhanden. Es wurde aus der Liste der zuletzt verwendeten Angebote entfernt.</translation>
    </message>
    <message>
        <source>quote</source>
        <comment>the name Save Quote As proposes</comment>
        <translation>angebot</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Angebot speichern unter</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1

The program goes on in the language with the letter %2.</source>
        <translation>%1

Das Programm arbeitet in der Sprache mit dem Buchstaben %2 weiter.</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>This catalogue has no headings to translate.</source>
        <translation>Dieser Katalog enthält keine Überschriften zum Übersetzen.</translation>
    </message>
    <message>
        <source>This catalogue has no items to translate.</source>
        <translation>Dieser Katalog enthält keine Artikel zum Übersetzen.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The file cannot be used.</source>
        <translation>Die Datei kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>%1 was not checked: it cannot be read (%2).</source>
        <translation>%1 wurde nicht geprüft: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 was not extended. %2</source>
        <translation>%1 wurde nicht ergänzt. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not extended: %2 holds %n records, not %3.</source>
        <translation>
            <numerusform>%1 wurde nicht ergänzt: %2 enthält %n Datensatz, nicht %3.</numerusform>
            <numerusform>%1 wurde nicht ergänzt: %2 enthält %n Datensätze, nicht %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not extended: it is read-only.</source>
        <translation>%1 wurde nicht ergänzt: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 was extended to record %2 only. %3</source>
        <translation>%1 wurde nur bis Datensatz %2 ergänzt. %3</translation>
    </message>
    <message>
        <source>The update marker in %1 could not be cleared. %2</source>
        <translation>Die Aktualisierungsmarke in %1 konnte nicht gelöscht werden. %2</translation>
    </message>
</context>
<context>
    <name>VantoraApp</name>
    <message>
        <source>%1

VANTORA cannot start without this file.</source>
        <translation>%1

Ohne diese Datei kann VANTORA nicht starten.</translation>
    </message>
</context>
<context>
    <name>vantora::FirstStartWindow</name>
    <message>
        <source>VANTORA works on a catalogue in a data folder. Choose the folder that holds your catalogue files, or take a copy of the sample catalogue for a first look.</source>
        <translation>VANTORA arbeitet mit einem Katalog in einem Datenordner. Wählen Sie den Ordner mit Ihren Katalogdateien, oder nehmen Sie für einen ersten Eindruck eine Kopie des Beispielkatalogs.</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Copy the &amp;Sample</source>
        <translation>&amp;Beispiel kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The sample is copied into %1.</source>
        <translation>Das Beispiel wird nach %1 kopiert.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation.</source>
        <translation>Diese Installation enthält keinen Beispielkatalog.</translation>
    </message>
</context>
<context>
    <name>vantora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Quote</source>
        <translation>&amp;Neues Angebot</translation>
    </message>
    <message>
        <source>&amp;Open Quote…</source>
        <translation>Angebot ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save Quote</source>
        <translation>Angebot &amp;speichern</translation>
    </message>
    <message>
        <source>Save Quote &amp;As…</source>
        <translation>Angebot speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Recent Quotes</source>
        <translation>Zuletzt verwendete Angebote</translation>
    </message>
</context>
<context>
    <name>vantora::PrintMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>%1 %2.pdf</source>
        <comment>document name, date</comment>
        <translation>%1 %2.pdf</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vantora::ProductDocuments</name>
    <message>
        <source>Acrobat Reader cannot be started: its program file is missing.

%1%2

The next request searches drive C: for it again.</source>
        <translation>Acrobat Reader kann nicht gestartet werden: Seine Programmdatei fehlt.

%1%2

Beim nächsten Aufruf wird Laufwerk C: erneut danach durchsucht.</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started: its program file cannot be run.

%1%2</source>
        <translation>Acrobat Reader kann nicht gestartet werden: Seine Programmdatei lässt sich nicht ausführen.

%1%2</translation>
    </message>
    <message>
        <source>The product document cannot be found:

%1

in the data folder %2</source>
        <translation>Das Produktdokument wurde nicht gefunden:

%1

im Datenordner %2</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started:

%1

%2</source>
        <translation>Acrobat Reader kann nicht gestartet werden:

%1

%2</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

This path does not fit into the prompt file; the Reader is used until the program ends and looked for again at the next start.</source>
        <translation>Acrobat Reader wurde gefunden unter

%1

Dieser Pfad passt nicht in die Textdatei; der Reader wird bis zum Programmende verwendet und beim nächsten Start erneut gesucht.</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

but its place cannot be remembered:

%2</source>
        <translation>Acrobat Reader wurde gefunden unter

%1

sein Ort kann aber nicht gespeichert werden:

%2</translation>
    </message>
</context>
<context>
    <name>vantora::QuotePrintMenu</name>
    <message>
        <source>Quote</source>
        <comment>the print job and the name of the PDF file</comment>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>The quote was not printed.

It could not be sent to the printer %1.</source>
        <translation>Das Angebot wurde nicht gedruckt.

Es konnte nicht an den Drucker %1 gesendet werden.</translation>
    </message>
    <message>
        <source>The quote was not printed.

It could not be sent to %1.</source>
        <translation>Das Angebot wurde nicht gedruckt.

Es konnte nicht nach %1 ausgegeben werden.</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>Das Angebot wurde nicht gespeichert.

%1</translation>
    </message>
</context>
<context>
    <name>vantora::SummaryWindow</name>
    <message>
        <source>Customer reference</source>
        <translation>Kundenreferenz</translation>
    </message>
    <message>
        <source>The summary page was not printed.

%1</source>
        <translation>Die Übersichtsseite wurde nicht gedruckt.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>vantora::UpdateLogWindow</name>
    <message>
        <source>The update log was not printed.

%1</source>
        <translation>Das Aktualisierungsprotokoll wurde nicht gedruckt.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
</TS>
