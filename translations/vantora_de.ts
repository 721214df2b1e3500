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
    <message>
        <source>VANTORA could not start on the folder %1: %2</source>
        <translation>VANTORA konnte mit dem Ordner %1 nicht starten: %2</translation>
    </message>
</context>
<context>
    <name>DataSheets</name>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the file is protected by a password</source>
        <translation>die Datei ist durch ein Passwort geschützt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No item of this quote has a data sheet in the catalogue: the PDF holds the quote alone.</source>
        <translation>Kein Artikel dieses Angebots hat ein Datenblatt im Katalog: Die PDF-Datei enthält nur das Angebot.</translation>
    </message>
    <message>
        <source>The PDF holds the quote, then the data sheets checked here:</source>
        <translation>Die PDF-Datei enthält das Angebot und danach die hier angehakten Datenblätter:</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>Das Angebot wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 was saved without these data sheets:</source>
        <translation>%1 wurde ohne diese Datenblätter gespeichert:</translation>
    </message>
    <message>
        <source>These data sheets are included although their maker&apos;s restrictions forbid putting them together with other documents; the file is for your own use:</source>
        <translation>Diese Datenblätter sind enthalten, obwohl ihr Hersteller das Zusammenfügen mit anderen Dokumenten untersagt; die Datei ist nur für Ihren eigenen Gebrauch:</translation>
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
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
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
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Data file Version: %1</source>
        <translation>Version der Datendateien: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Datensatz: %1</translation>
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
    <message>
        <source>Enter new language name.</source>
        <translation>Geben Sie den Namen der neuen Sprache ein.</translation>
    </message>
    <message>
        <source>Create New Language</source>
        <translation>Neue Sprache anlegen</translation>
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
    <name>PdfAssembly</name>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>the document that comes first is not a whole PDF</source>
        <translation>das erste Dokument ist keine vollständige PDF-Datei</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the PDF cannot be made: %1</source>
        <translation>die PDF-Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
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
    <name>PriceImport</name>
    <message>
        <source>Part code not in the catalogue</source>
        <translation>Artikelnummer nicht im Katalog</translation>
    </message>
    <message>
        <source>Not in the price list</source>
        <translation>Nicht in der Preisliste</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Verschiedene Preise für einen Artikel</translation>
    </message>
    <message>
        <source>Price cannot be read</source>
        <translation>Preis nicht lesbar</translation>
    </message>
    <message>
        <source>Price does not fit the price field</source>
        <translation>Preis passt nicht in das Preisfeld</translation>
    </message>
    <message>
        <source>No price in the English master</source>
        <translation>Kein Preis im englischen Stammkatalog</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>The English master&apos;s prices are never changed by an import. Choose the language whose prices the price list holds first.</source>
        <translation>Die Preise des englischen Stammkatalogs werden durch einen Import nie geändert. Wählen Sie zuerst die Sprache, deren Preise die Preisliste enthält.</translation>
    </message>
    <message>
        <source>The list prices are hidden (Help, Prices). Show the list prices before importing a price list.</source>
        <translation>Die Listenpreise sind ausgeblendet (Hilfe, Preise). Blenden Sie die Listenpreise ein, bevor Sie eine Preisliste importieren.</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Preisliste importieren</translation>
    </message>
    <message>
        <source>Price lists (*.csv *.txt);;All files (*)</source>
        <translation>Preislisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Preisliste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; is too large (%2 MB) to be a price list; the largest read is %3 MB.</source>
        <translation>Die Datei „%1“ ist zu groß (%2 MB), um eine Preisliste zu sein; gelesen werden höchstens %3 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a price list that can be read. %2</source>
        <translation>Die Datei „%1“ ist keine lesbare Preisliste. %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>from zero</source>
        <translation>von null</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>double quotes</source>
        <translation>doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>single quotes</source>
        <translation>einfache Anführungszeichen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>separator %1, quoting %2, encoding %3, decimal separator &quot;%4&quot;; part codes from %5, prices from %6</source>
        <translation>Trennzeichen %1, Anführungszeichen %2, Kodierung %3, Dezimaltrennzeichen „%4“; Artikelnummern aus %5, Preise aus %6</translation>
    </message>
    <message>
        <source>VANTORA price import</source>
        <translation>VANTORA-Preisimport</translation>
    </message>
    <message>
        <source>Price list: %1</source>
        <translation>Preisliste: %1</translation>
    </message>
    <message>
        <source>Language: %1, item file %2</source>
        <translation>Sprache: %1, Artikeldatei %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Gelesen als: %1</translation>
    </message>
    <message numerus="yes">
        <source>Prices changed: %n</source>
        <translation>
            <numerusform>Geänderte Preise: %n</numerusform>
            <numerusform>Geänderte Preise: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>Prices the same as before: %n</source>
        <translation>
            <numerusform>Unveränderte Preise: %n</numerusform>
            <numerusform>Unveränderte Preise: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>nicht übernommen</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;: %3</source>
        <translation>Zeile %1: „%2“: %3</translation>
    </message>
    <message numerus="yes">
        <source>Prices not written: %n</source>
        <translation>
            <numerusform>Nicht geschriebene Preise: %n</numerusform>
            <numerusform>Nicht geschriebene Preise: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;</source>
        <translation>Zeile %1: „%2“</translation>
    </message>
    <message numerus="yes">
        <source>Part codes not in the catalogue: %n</source>
        <translation>
            <numerusform>Artikelnummern nicht im Katalog: %n</numerusform>
            <numerusform>Artikelnummern nicht im Katalog: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items not in the price list, whose prices stay: %n</source>
        <translation>
            <numerusform>Artikel nicht in der Preisliste, deren Preise bleiben: %n</numerusform>
            <numerusform>Artikel nicht in der Preisliste, deren Preise bleiben: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines without a part code: %n</source>
        <translation>
            <numerusform>Zeilen ohne Artikelnummer: %n</numerusform>
            <numerusform>Zeilen ohne Artikelnummer: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The prices before this import are kept in &quot;%1&quot;; Undo Last Import puts them back.</source>
        <translation>Die Preise vor diesem Import sind in „%1“ gesichert; „Letzten Import rückgängig machen“ stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. No price was changed.</source>
        <translation>In die Sprachdatei „%1“ kann nicht geschrieben werden: Sie ist schreibgeschützt. Es wurde kein Preis geändert.</translation>
    </message>
    <message>
        <source>No price was changed.</source>
        <translation>Es wurde kein Preis geändert.</translation>
    </message>
    <message>
        <source>No accepted price differs from the price the item holds: nothing was written.</source>
        <translation>Kein übernommener Preis weicht vom Preis des Artikels ab: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Price import %1 %2.txt</source>
        <translation>Preisimport %1 %2.txt</translation>
    </message>
    <message>
        <source>Price import %1 %2 (%3).txt</source>
        <translation>Preisimport %1 %2 (%3).txt</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be written: %2</source>
        <translation>Die Sicherung „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; cannot be written: %2</source>
        <translation>Der Bericht „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Some prices were changed before the failure.</source>
        <translation>Vor dem Fehler wurden bereits einige Preise geändert.</translation>
    </message>
    <message>
        <source>It is not a backup of a price import, or it is damaged.</source>
        <translation>Sie ist keine Sicherung eines Preisimports oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be used: %2</source>
        <translation>Die Sicherung „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it belongs to another language.</source>
        <translation>sie gehört zu einer anderen Sprache.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>Artikel %1</translation>
    </message>
    <message>
        <source>Some prices were put back before the failure.</source>
        <translation>Vor dem Fehler wurden bereits einige Preise zurückgesetzt.</translation>
    </message>
    <message>
        <source>No price was changed; the backup is kept.</source>
        <translation>Es wurde kein Preis geändert; die Sicherung bleibt erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>The prices of the import of %1 are put back: %n item(s).</source>
        <translation>
            <numerusform>Die Preise des Imports vom %1 sind zurückgesetzt: %n Artikel.</numerusform>
            <numerusform>Die Preise des Imports vom %1 sind zurückgesetzt: %n Artikel.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed since the import keep their price: %1.</source>
        <translation>
            <numerusform>%n seit dem Import geänderter Artikel behält seinen Preis: %1.</numerusform>
            <numerusform>%n seit dem Import geänderte Artikel behalten ihren Preis: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change beyond ±30 %</source>
        <translation>Änderung über ±30 %</translation>
    </message>
</context>
<context>
    <name>PriceList</name>
    <message>
        <source>It holds zero bytes, as a spreadsheet&apos;s own file or a text in UTF-16 does. Save the price list as CSV (comma or semicolon separated values) and import that file.</source>
        <translation>Sie enthält Null-Bytes, wie eine Datei im eigenen Format einer Tabellenkalkulation oder ein Text in UTF-16. Speichern Sie die Preisliste als CSV (durch Komma oder Semikolon getrennte Werte) und importieren Sie diese Datei.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Zum Lesen ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>It cannot be read at line %1: %2</source>
        <translation>Sie kann in Zeile %1 nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>A quoted field is not closed: its quote has no partner up to the end of the file (the field begins on line %1).</source>
        <translation>Ein Feld in Anführungszeichen ist nicht geschlossen: Sein Anführungszeichen hat bis zum Dateiende kein Gegenstück (das Feld beginnt in Zeile %1).</translation>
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
    <message>
        <source>The guide&apos;s start entry now reads %1; the quote saw %2.</source>
        <translation>Der Starteintrag der Auswahlhilfe lautet jetzt %1; im Angebot stand %2.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: the guide does not start where the quote started.</source>
        <translation>wurde nicht für diesen Katalog erstellt: Die Auswahlhilfe beginnt nicht dort, wo das Angebot begonnen hat.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: none of its selections is offered as the quote saw it.</source>
        <translation>wurde nicht für diesen Katalog erstellt: Keine seiner Auswahlen wird so angeboten, wie das Angebot sie gespeichert hat.</translation>
    </message>
    <message>
        <source>%1

%2

%3

The quote on show stays as it was.</source>
        <translation>%1

%2

%3

Das angezeigte Angebot bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 (revised).%2</source>
        <comment>the name of a quote saved beside the one opened</comment>
        <translation>%1 (überarbeitet).%2</translation>
    </message>
    <message>
        <source>Save changes to %1?

Some of the quote&apos;s selections could not be made again with this catalogue, and saving over %1 would lose them. Save asks for a new file.</source>
        <translation>Änderungen an %1 speichern?

Einige Auswahlen des Angebots ließen sich mit diesem Katalog nicht erneut treffen; beim Überschreiben von %1 gingen sie verloren. Speichern fragt nach einer neuen Datei.</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Angebot speichern unter</translation>
    </message>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>VANTORA-Angebote (*.%1)</translation>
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
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the name is longer than the file system allows (%1 bytes; at most %2)</source>
        <translation>der Name ist länger, als das Dateisystem erlaubt (%1 Bytes; höchstens %2)</translation>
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
    <message>
        <source>VANTORA INC.   /   Selection Guide</source>
        <translation>VANTORA INC.   /   Auswahlhilfe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>vantora::Maintenance</name>
    <message>
        <source>Can not edit ENGLISH</source>
        <translation>ENGLISCH kann nicht bearbeitet werden</translation>
    </message>
</context>
<context>
    <name>vantora::MaintenanceWindow</name>
    <message>
        <source>Import Price List…</source>
        <translation>Preisliste importieren…</translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportDialog</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (erkannt)</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Komma ,</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Semikolon ;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Double quotes &quot;</source>
        <translation>Doppelte Anführungszeichen &quot;</translation>
    </message>
    <message>
        <source>Single quotes &apos;</source>
        <translation>Einfache Anführungszeichen &apos;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>%1 (the catalogue&apos;s)</source>
        <translation>%1 (die des Katalogs)</translation>
    </message>
    <message>
        <source>Point .</source>
        <translation>Punkt .</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Alle Zeilen</translation>
    </message>
    <message>
        <source>Prices to write</source>
        <translation>Zu schreibende Preise</translation>
    </message>
    <message>
        <source>Part codes not in the catalogue</source>
        <translation>Artikelnummern nicht im Katalog</translation>
    </message>
    <message>
        <source>Items not in the price list</source>
        <translation>Artikel nicht in der Preisliste</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Verschiedene Preise für einen Artikel</translation>
    </message>
    <message>
        <source>Prices that cannot be read</source>
        <translation>Nicht lesbare Preise</translation>
    </message>
    <message>
        <source>Prices that do not fit the price field</source>
        <translation>Preise, die nicht in das Preisfeld passen</translation>
    </message>
    <message>
        <source>Items without a price in the English master</source>
        <translation>Artikel ohne Preis im englischen Stammkatalog</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Preisliste importieren</translation>
    </message>
    <message>
        <source>Price list:</source>
        <translation>Preisliste:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Quoting:</source>
        <translation>Anführungszeichen:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Dezimaltrennzeichen:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Kodierung:</translation>
    </message>
    <message>
        <source>The first line holds the column names</source>
        <translation>Die erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>Part code column:</source>
        <translation>Spalte der Artikelnummer:</translation>
    </message>
    <message>
        <source>Price column:</source>
        <translation>Spalte des Preises:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Accept Shown</source>
        <translation>Angezeigte übernehmen</translation>
    </message>
    <message>
        <source>Reject Shown</source>
        <translation>Angezeigte ablehnen</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Letzten Import rückgängig machen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The first line holds the column names (detected: %1)</source>
        <translation>Die erste Zeile enthält die Spaltennamen (erkannt: %1)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Choose the price list to import.</source>
        <translation>Wählen Sie die zu importierende Preisliste.</translation>
    </message>
    <message>
        <source>The prices are written; the report is beside the catalogue.</source>
        <translation>Die Preise sind geschrieben; der Bericht liegt beim Katalog.</translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) to write</source>
        <translation>
            <numerusform>%n zu schreibender Preis</numerusform>
            <numerusform>%n zu schreibende Preise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part code(s) not in the catalogue</source>
        <translation>
            <numerusform>%n Artikelnummer nicht im Katalog</numerusform>
            <numerusform>%n Artikelnummern nicht im Katalog</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes beyond ±30 %</source>
        <translation>Änderungen über ±30 %</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) beyond ±30 %</source>
        <translation>
            <numerusform>%n Änderung über ±30 %</numerusform>
            <numerusform>%n Änderungen über ±30 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportModel</name>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Part code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Price now</source>
        <translation>Preis jetzt</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Neuer Preis</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Hinweise</translation>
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
    <message>
        <source>Loading Acrobat Reader</source>
        <translation>Acrobat Reader wird geladen</translation>
    </message>
    <message>
        <source>Can NOT find Acrobat Reader</source>
        <translation>Acrobat Reader wurde NICHT gefunden</translation>
    </message>
    <message>
        <source>Finding Acrobat Reader</source>
        <translation>Acrobat Reader wird gesucht</translation>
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
        <source>The quote was not saved.

%1</source>
        <translation>Das Angebot wurde nicht gespeichert.

%1</translation>
    </message>
    <message>
        <source>Save as PDF with &amp;Data Sheets…</source>
        <translation>Als PDF mit Daten&amp;blättern speichern…</translation>
    </message>
    <message>
        <source>Save as PDF with Data Sheets</source>
        <translation>Als PDF mit Datenblättern speichern</translation>
    </message>
    <message>
        <source>The quote was not saved.

Its page could not be drawn.</source>
        <translation>Das Angebot wurde nicht gespeichert.

Seine Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The quote was not printed.

%1</source>
        <translation>Das Angebot wurde nicht gedruckt.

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
    <message>
        <source>VANTORA INC.   /    Summary Page</source>
        <translation>VANTORA INC.   /    Übersichtsseite</translation>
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
