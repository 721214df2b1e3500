<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CodePage</name>
    <message>
        <source>The code page &quot;%1&quot; is not known to this system.</source>
        <translation>La tabella codici «%1» non è nota a questo sistema.</translation>
    </message>
    <message>
        <source>The code page &quot;%1&quot; is not a single-byte ANSI code page.</source>
        <translation>La tabella codici «%1» non è una tabella codici ANSI a byte singolo.</translation>
    </message>
</context>
<context>
    <name>DataFolderChoice</name>
    <message>
        <source>The data folder used last, %1, is no longer there.</source>
        <translation>La cartella dati usata l’ultima volta, %1, non esiste più.</translation>
    </message>
    <message>
        <source>The data folder used last, %1, no longer holds the catalogue: the file %2 is missing.</source>
        <translation>La cartella dati usata l’ultima volta, %1, non contiene più il catalogo: manca il file %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be copied to %2: %3</source>
        <translation>Impossibile copiare il file %1 in %2: %3</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Il file di catalogo «%1» non è stato trovato nella cartella dati.</translation>
    </message>
    <message>
        <source>The sample catalogue is not complete in %1.</source>
        <translation>Il catalogo di esempio in %1 è incompleto.</translation>
    </message>
    <message>
        <source>Choose the folder of the catalogue</source>
        <translation>Scegli la cartella del catalogo</translation>
    </message>
    <message>
        <source>%1

Choose the folder that holds the catalogue files.</source>
        <translation>%1

Scegliere la cartella che contiene i file del catalogo.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation of VANTORA.</source>
        <translation>Questa installazione di VANTORA non comprende un catalogo di esempio.</translation>
    </message>
    <message>
        <source>VANTORA could not start on the folder %1: %2</source>
        <translation>VANTORA non è riuscito ad avviarsi con la cartella %1: %2</translation>
    </message>
</context>
<context>
    <name>DataSheets</name>
    <message>
        <source>the file is missing</source>
        <translation>il file manca</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>il file non può essere letto: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>the file is protected by a password</source>
        <translation>il file è protetto da password</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No item of this quote has a data sheet in the catalogue: the PDF holds the quote alone.</source>
        <translation>Nessun articolo di questo preventivo ha una scheda tecnica nel catalogo: il PDF contiene solo il preventivo.</translation>
    </message>
    <message>
        <source>The PDF holds the quote, then the data sheets checked here:</source>
        <translation>Il PDF contiene il preventivo, seguito dalle schede tecniche selezionate qui:</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>Il preventivo non è stato salvato.

%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 was saved without these data sheets:</source>
        <translation>%1 è stato salvato senza queste schede tecniche:</translation>
    </message>
    <message>
        <source>These data sheets are included although their maker&apos;s restrictions forbid putting them together with other documents; the file is for your own use:</source>
        <translation>Queste schede tecniche sono incluse anche se il produttore vieta di unirle ad altri documenti; il file è solo per uso personale:</translation>
    </message>
</context>
<context>
    <name>DescriptionEditor</name>
    <message>
        <source>This catalogue has no descriptions to translate.</source>
        <translation>Questo catalogo non ha descrizioni da tradurre.</translation>
    </message>
    <message>
        <source>%1

The lines of this block were not saved.</source>
        <translation>%1

Le righe di questo blocco non sono state salvate.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>FileSlots</name>
    <message>
        <source>%1

File: %2
Folder: %3</source>
        <translation>%1

File: %2
Cartella: %3</translation>
    </message>
    <message>
        <source>The program asked for an invalid file slot.</source>
        <translation>Il programma ha richiesto una posizione di file non valida.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Il file di catalogo «%1» non è stato trovato nella cartella dati.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossibile aprire il file di catalogo «%1»: %2</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere il file di catalogo «%1»: %2</translation>
    </message>
    <message>
        <source>The program built a record of the wrong length for &quot;%1&quot;.</source>
        <translation>Il programma ha prodotto un record di lunghezza errata per «%1».</translation>
    </message>
    <message>
        <source>The program wrote to a catalogue file that is not open.</source>
        <translation>Il programma ha scritto in un file di catalogo non aperto.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: it is read-only.</source>
        <translation>Impossibile scrivere nel file di catalogo «%1»: è di sola lettura.</translation>
    </message>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;.</source>
        <translation>Il record %1 si trova oltre la fine del file di catalogo «%2».</translation>
    </message>
    <message>
        <source>The file ended early.</source>
        <translation>Il file termina prima del previsto.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere nel file di catalogo «%1»: %2</translation>
    </message>
    <message>
        <source>%1
Record %2 may be damaged: it could not be put back.</source>
        <translation>%1
Il record %2 potrebbe essere danneggiato: non è stato possibile ripristinarlo.</translation>
    </message>
    <message>
        <source>%1
Records %2 to %3 may be damaged: they could not be put back.</source>
        <translation>%1
I record da %2 a %3 potrebbero essere danneggiati: non è stato possibile ripristinarli.</translation>
    </message>
    <message>
        <source>%1
Some of the records written before could not be put back.</source>
        <translation>%1
Alcuni dei record scritti in precedenza non sono stati ripristinati.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The dealer information cannot be saved.

%1</source>
        <translation>Impossibile salvare i dati del rivenditore.

%1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Phone: %1 (toll free)</source>
        <translation>Telefono: %1 (numero verde)</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Telefono: %1</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Cartella dati: %1</translation>
    </message>
    <message>
        <source>The list prices cannot be switched.

%1</source>
        <translation>Impossibile commutare la visualizzazione dei prezzi di listino.

%1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>Data file Version: %1</source>
        <translation>Versione dei file di dati: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Record: %1</translation>
    </message>
</context>
<context>
    <name>LanguageFiles</name>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;; nothing was written.</source>
        <translation>Il record %1 si trova oltre la fine del file di catalogo «%2»; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its texts are shown, but nothing typed is stored.</source>
        <translation>Impossibile scrivere nel file della lingua «%1»: è di sola lettura. I suoi testi vengono mostrati, ma quanto digitato non viene salvato.</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>The language file &quot;%1&quot; was not found in the data folder; the working language stays as it was.</source>
        <translation>Il file della lingua «%1» non è stato trovato nella cartella dati; la lingua di lavoro resta invariata.</translation>
    </message>
    <message>
        <source>Every letter from B to Z is taken by a language, so no new language can be created. Nothing was changed.</source>
        <translation>Tutte le lettere dalla B alla Z sono già assegnate a una lingua, quindi non è possibile creare una nuova lingua. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1

No language was created.</source>
        <translation>%1

Non è stata creata alcuna lingua.</translation>
    </message>
    <message>
        <source>Enter new language name.</source>
        <translation>Inserire il nome della nuova lingua.</translation>
    </message>
    <message>
        <source>Create New Language</source>
        <translation>Crea nuova lingua</translation>
    </message>
</context>
<context>
    <name>NewLanguage</name>
    <message>
        <source>The master file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Il file master «%1» non è stato trovato nella cartella dati.</translation>
    </message>
    <message>
        <source>The master file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere il file master «%1»: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be made in the data folder: %2</source>
        <translation>Impossibile creare il nuovo file «%1» nella cartella dati: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere il nuovo file «%1»: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossibile aprire il nuovo file «%1»: %2</translation>
    </message>
    <message>
        <source>The master prompt file &quot;SGDEC1A.DAT&quot; has no record %1 for the language&apos;s name.</source>
        <translation>Il file master dei testi «SGDEC1A.DAT» non ha il record %1 per il nome della lingua.</translation>
    </message>
    <message>
        <source>The language&apos;s name cannot be written into &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il nome della lingua in «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; left from an earlier language cannot be replaced.</source>
        <translation>Impossibile sostituire il file «%1» rimasto da una lingua precedente.</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be put in place in the data folder.</source>
        <translation>Impossibile collocare il nuovo file «%1» nella cartella dati.</translation>
    </message>
</context>
<context>
    <name>PagePrinters</name>
    <message>
        <source>Nothing was printed: no default printer is set up.</source>
        <translation>Non è stato stampato nulla: non è configurata alcuna stampante predefinita.</translation>
    </message>
    <message>
        <source>Nothing was printed: no room for the printout in the temporary folder.</source>
        <translation>Non è stato stampato nulla: non c’è spazio per la stampa nella cartella temporanea.</translation>
    </message>
    <message>
        <source>Nothing was printed: the page for the printer %1 could not be prepared.</source>
        <translation>Non è stato stampato nulla: non è stato possibile preparare la pagina per la stampante %1.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer %1 did not take the job (%2).</source>
        <translation>Non è stato stampato nulla: la stampante %1 non ha accettato il lavoro (%2).</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>Impossibile scrivere la pagina in %1: %2.</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>non è stato possibile disegnare la pagina</translation>
    </message>
</context>
<context>
    <name>PdfAssembly</name>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the document that comes first is not a whole PDF</source>
        <translation>il primo documento non è un PDF completo</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>il file non può essere scritto</translation>
    </message>
    <message>
        <source>the PDF cannot be made: %1</source>
        <translation>impossibile creare il PDF: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
</context>
<context>
    <name>PriceConversion</name>
    <message>
        <source>The list prices are hidden (Help, Prices). While they are hidden every price reads as zero and would be stored as &quot;NO STOCK&quot;, so the prices cannot be converted now. Show the list prices first.</source>
        <translation>I prezzi di listino sono nascosti (Aiuto, Prezzi). Finché sono nascosti ogni prezzo viene letto come zero e verrebbe salvato come «NO STOCK», quindi ora i prezzi non possono essere convertiti. Mostrare prima i prezzi di listino.</translation>
    </message>
    <message>
        <source>This catalogue has no items, so there are no prices to convert.</source>
        <translation>Questo catalogo non ha articoli, quindi non ci sono prezzi da convertire.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its prices cannot be converted.</source>
        <translation>Impossibile scrivere nel file della lingua «%1»: è di sola lettura. I suoi prezzi non possono essere convertiti.</translation>
    </message>
    <message>
        <source>%1

No price was changed.</source>
        <translation>%1

Non è stato modificato alcun prezzo.</translation>
    </message>
    <message>
        <source>%1

Some prices were changed before the failure.</source>
        <translation>%1

Prima dell’errore sono stati modificati alcuni prezzi.</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Part code not in the catalogue</source>
        <translation>Codice articolo non presente nel catalogo</translation>
    </message>
    <message>
        <source>Not in the price list</source>
        <translation>Non presente nel listino</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Prezzi diversi per lo stesso articolo</translation>
    </message>
    <message>
        <source>Price cannot be read</source>
        <translation>Prezzo illeggibile</translation>
    </message>
    <message>
        <source>Price does not fit the price field</source>
        <translation>Il prezzo non entra nel campo del prezzo</translation>
    </message>
    <message>
        <source>No price in the English master</source>
        <translation>Nessun prezzo nel catalogo master inglese</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgola</translation>
    </message>
    <message>
        <source>The English master&apos;s prices are never changed by an import. Choose the language whose prices the price list holds first.</source>
        <translation>Un’importazione non modifica mai i prezzi del catalogo master inglese. Scegliere prima la lingua di cui il listino contiene i prezzi.</translation>
    </message>
    <message>
        <source>The list prices are hidden (Help, Prices). Show the list prices before importing a price list.</source>
        <translation>I prezzi di listino sono nascosti (Aiuto, Prezzi). Mostrare i prezzi di listino prima di importare un listino.</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Importa listino prezzi</translation>
    </message>
    <message>
        <source>Price lists (*.csv *.txt);;All files (*)</source>
        <translation>Listini prezzi (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere il listino «%1»: %2</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; is too large (%2 MB) to be a price list; the largest read is %3 MB.</source>
        <translation>Il file «%1» è troppo grande (%2 MB) per essere un listino; si leggono al massimo %3 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a price list that can be read. %2</source>
        <translation>Il file «%1» non è un listino leggibile. %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonna %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>from zero</source>
        <translation>da zero</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>double quotes</source>
        <translation>virgolette doppie</translation>
    </message>
    <message>
        <source>single quotes</source>
        <translation>virgolette semplici</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 con byte order mark</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>separator %1, quoting %2, encoding %3, decimal separator &quot;%4&quot;; part codes from %5, prices from %6</source>
        <translation>separatore %1, virgolette %2, codifica %3, separatore decimale «%4»; codici articolo da %5, prezzi da %6</translation>
    </message>
    <message>
        <source>VANTORA price import</source>
        <translation>Importazione prezzi VANTORA</translation>
    </message>
    <message>
        <source>Price list: %1</source>
        <translation>Listino: %1</translation>
    </message>
    <message>
        <source>Language: %1, item file %2</source>
        <translation>Lingua: %1, file degli articoli %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importato: %1</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Letto come: %1</translation>
    </message>
    <message numerus="yes">
        <source>Prices changed: %n</source>
        <translation>
            <numerusform>Prezzi modificati: %n</numerusform>
            <numerusform>Prezzi modificati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>Prices the same as before: %n</source>
        <translation>
            <numerusform>Prezzi invariati: %n</numerusform>
            <numerusform>Prezzi invariati: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>non accettato</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;: %3</source>
        <translation>riga %1: «%2»: %3</translation>
    </message>
    <message numerus="yes">
        <source>Prices not written: %n</source>
        <translation>
            <numerusform>Prezzi non scritti: %n</numerusform>
            <numerusform>Prezzi non scritti: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;</source>
        <translation>riga %1: «%2»</translation>
    </message>
    <message numerus="yes">
        <source>Part codes not in the catalogue: %n</source>
        <translation>
            <numerusform>Codici articolo non presenti nel catalogo: %n</numerusform>
            <numerusform>Codici articolo non presenti nel catalogo: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items not in the price list, whose prices stay: %n</source>
        <translation>
            <numerusform>Articoli non presenti nel listino, che mantengono il prezzo: %n</numerusform>
            <numerusform>Articoli non presenti nel listino, che mantengono il prezzo: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines without a part code: %n</source>
        <translation>
            <numerusform>Righe senza codice articolo: %n</numerusform>
            <numerusform>Righe senza codice articolo: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The prices before this import are kept in &quot;%1&quot;; Undo Last Import puts them back.</source>
        <translation>I prezzi precedenti a questa importazione sono conservati in «%1»; «Annulla l’ultima importazione» li ripristina.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. No price was changed.</source>
        <translation>Impossibile scrivere nel file della lingua «%1»: è di sola lettura. Non è stato modificato alcun prezzo.</translation>
    </message>
    <message>
        <source>No price was changed.</source>
        <translation>Non è stato modificato alcun prezzo.</translation>
    </message>
    <message>
        <source>No accepted price differs from the price the item holds: nothing was written.</source>
        <translation>Nessun prezzo accettato differisce dal prezzo attuale dell’articolo: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Price import %1 %2.txt</source>
        <translation>Importazione prezzi %1 %2.txt</translation>
    </message>
    <message>
        <source>Price import %1 %2 (%3).txt</source>
        <translation>Importazione prezzi %1 %2 (%3).txt</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere la copia di sicurezza «%1»: %2</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere il rapporto «%1»: %2</translation>
    </message>
    <message>
        <source>Some prices were changed before the failure.</source>
        <translation>Prima dell’errore sono stati modificati alcuni prezzi.</translation>
    </message>
    <message>
        <source>It is not a backup of a price import, or it is damaged.</source>
        <translation>Non è una copia di sicurezza di un’importazione prezzi, oppure è danneggiata.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be used: %2</source>
        <translation>Impossibile usare la copia di sicurezza «%1»: %2</translation>
    </message>
    <message>
        <source>it belongs to another language.</source>
        <translation>appartiene a un’altra lingua.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>articolo %1</translation>
    </message>
    <message>
        <source>Some prices were put back before the failure.</source>
        <translation>Prima dell’errore sono stati ripristinati alcuni prezzi.</translation>
    </message>
    <message>
        <source>No price was changed; the backup is kept.</source>
        <translation>Non è stato modificato alcun prezzo; la copia di sicurezza viene conservata.</translation>
    </message>
    <message numerus="yes">
        <source>The prices of the import of %1 are put back: %n item(s).</source>
        <translation>
            <numerusform>I prezzi dell’importazione del %1 sono stati ripristinati: %n articolo.</numerusform>
            <numerusform>I prezzi dell’importazione del %1 sono stati ripristinati: %n articoli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed since the import keep their price: %1.</source>
        <translation>
            <numerusform>%n articolo modificato dopo l’importazione mantiene il suo prezzo: %1.</numerusform>
            <numerusform>%n articoli modificati dopo l’importazione mantengono il loro prezzo: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change beyond ±30 %</source>
        <translation>Variazione oltre ±30 %</translation>
    </message>
</context>
<context>
    <name>PriceList</name>
    <message>
        <source>It holds zero bytes, as a spreadsheet&apos;s own file or a text in UTF-16 does. Save the price list as CSV (comma or semicolon separated values) and import that file.</source>
        <translation>Contiene byte nulli, come il file nativo di un foglio di calcolo o un testo in UTF-16. Salvare il listino come CSV (valori separati da virgola o punto e virgola) e importare quel file.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Memoria insufficiente per leggerlo.</translation>
    </message>
    <message>
        <source>It cannot be read at line %1: %2</source>
        <translation>Non può essere letto alla riga %1: %2</translation>
    </message>
    <message>
        <source>A quoted field is not closed: its quote has no partner up to the end of the file (the field begins on line %1).</source>
        <translation>Un campo tra virgolette non è chiuso: le sue virgolette non hanno corrispondenza fino alla fine del file (il campo inizia alla riga %1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1
The catalogue texts are read as Windows-1252.</source>
        <translation>%1
I testi del catalogo vengono letti come Windows-1252.</translation>
    </message>
</context>
<context>
    <name>QuoteDocument</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>an item text as the choice list shows it</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1 %2&quot;</source>
        <comment>part code and item text as the choice list shows them</comment>
        <translation>«%1 %2»</translation>
    </message>
    <message>
        <source>The guide now starts with choice record %1, %2; the quote starts with choice record %3, %4.</source>
        <translation>La guida inizia ora con il record di scelta %1, %2; il preventivo inizia con il record di scelta %3, %4.</translation>
    </message>
    <message>
        <source>Selection %1, %2 (choice record %3)</source>
        <translation>Selezione %1, %2 (record di scelta %3)</translation>
    </message>
    <message>
        <source>%1: the selections now end before it, with code %2.</source>
        <translation>%1: le selezioni ora terminano prima, con il codice %2.</translation>
    </message>
    <message>
        <source>%1: the guide now stops before it.</source>
        <translation>%1: la guida ora si ferma prima.</translation>
    </message>
    <message>
        <source>%1: the choice file now ends at record %2.</source>
        <translation>%1: il file delle scelte ora termina al record %2.</translation>
    </message>
    <message>
        <source>%1: question %2 no longer offers it.</source>
        <translation>%1: la domanda %2 non la offre più.</translation>
    </message>
    <message>
        <source>%1: the record now shows %2.</source>
        <translation>%1: il record ora mostra %2.</translation>
    </message>
    <message>
        <source>%1: it no longer leads to a further question.</source>
        <translation>%1: non porta più a un’altra domanda.</translation>
    </message>
    <message>
        <source>%1: the selection history is full.</source>
        <translation>%1: la cronologia delle selezioni è piena.</translation>
    </message>
    <message>
        <source>The quote could not be saved.

File: %1
Reason: %2

Nothing was written; a file that was there stays as it was.</source>
        <translation>Impossibile salvare il preventivo.

File: %1
Motivo: %2

Non è stato scritto nulla; un file già presente resta invariato.</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Salva preventivo</translation>
    </message>
    <message>
        <source>%1

cannot be opened as a quote: %2.

The quote on show stays as it was.</source>
        <translation>%1

non può essere aperto come preventivo: %2.

Il preventivo visualizzato resta invariato.</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Apri preventivo</translation>
    </message>
    <message>
        <source>The catalogue&apos;s data version is now %1; the quote was made on %2.</source>
        <translation>La versione dei dati del catalogo ora è %1; il preventivo è stato fatto con la %2.</translation>
    </message>
    <message>
        <source>The quote was made in language %1; the working language is %2. Item texts were not compared, part codes were.</source>
        <translation>Il preventivo è stato fatto nella lingua %1; la lingua di lavoro è %2. Sono stati confrontati i codici articolo, non le descrizioni degli articoli.</translation>
    </message>
    <message>
        <source>Every selection was made again; the page shows today&apos;s prices.</source>
        <translation>Tutte le selezioni sono state rifatte; la pagina mostra i prezzi di oggi.</translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not, and the summary page was not laid out.</source>
        <translation>
            <numerusform>Il preventivo è stato aperto fin dove corrisponde ancora: è stata rifatta %1 della sua %n selezione, le successive no, e la pagina di riepilogo non è stata preparata.</numerusform>
            <numerusform>Il preventivo è stato aperto fin dove corrisponde ancora: sono state rifatte %1 delle sue %n selezioni, le successive no, e la pagina di riepilogo non è stata preparata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not.</source>
        <translation>
            <numerusform>Il preventivo è stato aperto fin dove corrisponde ancora: è stata rifatta %1 della sua %n selezione, le successive no.</numerusform>
            <numerusform>Il preventivo è stato aperto fin dove corrisponde ancora: sono state rifatte %1 delle sue %n selezioni, le successive no.</numerusform>
        </translation>
    </message>
    <message>
        <source>The catalogue has changed since %1 was saved:

%2

%3</source>
        <translation>Il catalogo è cambiato da quando %1 è stato salvato:

%2

%3</translation>
    </message>
    <message numerus="yes">
        <source>The summary page now has %n priced lines; the quote had %1. The quantities were put back on the first %2.</source>
        <translation>
            <numerusform>La pagina di riepilogo ha ora %n riga con prezzo; il preventivo ne aveva %1. Le quantità sono state riportate sulle prime %2.</numerusform>
            <numerusform>La pagina di riepilogo ha ora %n righe con prezzo; il preventivo ne aveva %1. Le quantità sono state riportate sulle prime %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>The guide&apos;s start entry now reads %1; the quote saw %2.</source>
        <translation>La voce iniziale della guida è ora %1; il preventivo aveva %2.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: the guide does not start where the quote started.</source>
        <translation>non è stato fatto per questo catalogo: la guida non inizia dove iniziava il preventivo.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: none of its selections is offered as the quote saw it.</source>
        <translation>non è stato fatto per questo catalogo: nessuna delle sue selezioni è offerta come il preventivo l’ha salvata.</translation>
    </message>
    <message>
        <source>%1

%2

%3

The quote on show stays as it was.</source>
        <translation>%1

%2

%3

Il preventivo visualizzato resta invariato.</translation>
    </message>
    <message>
        <source>%1 (revised).%2</source>
        <comment>the name of a quote saved beside the one opened</comment>
        <translation>%1 (rivisto).%2</translation>
    </message>
    <message>
        <source>Save changes to %1?

Some of the quote&apos;s selections could not be made again with this catalogue, and saving over %1 would lose them. Save asks for a new file.</source>
        <translation>Salvare le modifiche a %1?

Alcune selezioni del preventivo non si sono potute rifare con questo catalogo e sovrascrivendo %1 andrebbero perse. Salva chiede un nuovo file.</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Salva preventivo con nome</translation>
    </message>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>Preventivi VANTORA (*.%1)</translation>
    </message>
</context>
<context>
    <name>QuoteFile</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>non è un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>non è un testo</translation>
    </message>
    <message>
        <source>holds a broken character</source>
        <translation>contiene un carattere danneggiato</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;</source>
        <translation>il campo «%1»</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is larger than a quote can be (%1 bytes)</source>
        <translation>il file è più grande di quanto possa essere un preventivo (%1 byte)</translation>
    </message>
    <message>
        <source>the file is not a quote, or it is damaged: its text is not complete JSON (%1 at character %2)</source>
        <translation>il file non è un preventivo oppure è danneggiato: il suo testo non è JSON completo (%1 al carattere %2)</translation>
    </message>
    <message>
        <source>the file is not a quote: it holds no JSON object</source>
        <translation>il file non è un preventivo: non contiene alcun oggetto JSON</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: its format is &quot;%1&quot;</source>
        <translation>il file non è un preventivo VANTORA: il suo formato è «%1»</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: it names no format</source>
        <translation>il file non è un preventivo VANTORA: non indica alcun formato</translation>
    </message>
    <message>
        <source>the quote was saved by a newer VANTORA in format version %1; this VANTORA reads version %2</source>
        <translation>il preventivo è stato salvato da una versione più recente di VANTORA nel formato %1; questa versione legge il formato %2</translation>
    </message>
    <message>
        <source>is not a language letter from A to Z</source>
        <translation>non è una lettera di lingua dalla A alla Z</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>non è un elenco</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>contiene più di %1 voci</translation>
    </message>
    <message>
        <source>selection %1:</source>
        <translation>selezione %1:</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>its start mark is not true or false</source>
        <translation>il suo contrassegno di inizio non è né true né false</translation>
    </message>
    <message>
        <source>only the first selection can be the start entry</source>
        <translation>solo la prima selezione può essere la voce iniziale</translation>
    </message>
    <message>
        <source>is not a list of at most %1 quantities</source>
        <translation>non è un elenco di al massimo %1 quantità</translation>
    </message>
    <message>
        <source>quantity %1</source>
        <translation>la quantità %1</translation>
    </message>
    <message>
        <source>holds a control character or a line break</source>
        <translation>contiene un carattere di controllo o un ritorno a capo</translation>
    </message>
    <message>
        <source>the quote</source>
        <translation>il preventivo</translation>
    </message>
    <message>
        <source>the quote is damaged: %1 %2</source>
        <translation>il preventivo è danneggiato: %1 %2</translation>
    </message>
    <message>
        <source>%1 holds the field &quot;%2&quot;, which quotes of format version %3 do not have; this VANTORA would lose it at the next save</source>
        <translation>%1 contiene il campo «%2», che i preventivi nel formato %3 non hanno; questa versione di VANTORA lo perderebbe al prossimo salvataggio</translation>
    </message>
    <message>
        <source>selection %1</source>
        <translation>la selezione %1</translation>
    </message>
    <message>
        <source>is not a date and time in UTC to the second (such as &quot;2026-03-04T05:06:07Z&quot;)</source>
        <translation>non è una data e ora UTC al secondo (come «2026-03-04T05:06:07Z»)</translation>
    </message>
    <message>
        <source>selection %1: its choice record</source>
        <translation>selezione %1: il suo record di scelta</translation>
    </message>
    <message>
        <source>selection %1: its part code</source>
        <translation>selezione %1: il suo codice articolo</translation>
    </message>
    <message>
        <source>selection %1: its item text</source>
        <translation>selezione %1: la sua descrizione articolo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>il file non può essere letto (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the name is longer than the file system allows (%1 bytes; at most %2)</source>
        <translation>il nome è più lungo di quanto consenta il file system (%1 byte; al massimo %2)</translation>
    </message>
</context>
<context>
    <name>QuoteMenu</name>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>Preventivi VANTORA (*.%1)</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Apri preventivo</translation>
    </message>
    <message>
        <source>The quote %1 is no longer there. It has been taken off the list of recent quotes.</source>
        <translation>Il preventivo %1 non esiste più. È stato tolto dall’elenco dei preventivi recenti.</translation>
    </message>
    <message>
        <source>quote</source>
        <comment>the name Save Quote As proposes</comment>
        <translation>preventivo</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Salva preventivo con nome</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1

The program goes on in the language with the letter %2.</source>
        <translation>%1

Il programma prosegue nella lingua con la lettera %2.</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>This catalogue has no headings to translate.</source>
        <translation>Questo catalogo non ha titoli da tradurre.</translation>
    </message>
    <message>
        <source>This catalogue has no items to translate.</source>
        <translation>Questo catalogo non ha articoli da tradurre.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The file cannot be used.</source>
        <translation>Il file non è utilizzabile.</translation>
    </message>
    <message>
        <source>%1 was not checked: it cannot be read (%2).</source>
        <translation>%1 non è stato controllato: non può essere letto (%2).</translation>
    </message>
    <message>
        <source>%1 was not extended. %2</source>
        <translation>%1 non è stato completato. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not extended: %2 holds %n records, not %3.</source>
        <translation>
            <numerusform>%1 non è stato completato: %2 contiene %n record, non %3.</numerusform>
            <numerusform>%1 non è stato completato: %2 contiene %n record, non %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not extended: it is read-only.</source>
        <translation>%1 non è stato completato: è di sola lettura.</translation>
    </message>
    <message>
        <source>%1 was extended to record %2 only. %3</source>
        <translation>%1 è stato completato solo fino al record %2. %3</translation>
    </message>
    <message>
        <source>The update marker in %1 could not be cleared. %2</source>
        <translation>Impossibile cancellare il contrassegno di aggiornamento in %1. %2</translation>
    </message>
</context>
<context>
    <name>VantoraApp</name>
    <message>
        <source>%1

VANTORA cannot start without this file.</source>
        <translation>%1

VANTORA non può avviarsi senza questo file.</translation>
    </message>
</context>
<context>
    <name>vantora::FirstStartWindow</name>
    <message>
        <source>VANTORA works on a catalogue in a data folder. Choose the folder that holds your catalogue files, or take a copy of the sample catalogue for a first look.</source>
        <translation>VANTORA lavora su un catalogo contenuto in una cartella dati. Scegliere la cartella con i file del proprio catalogo, oppure prendere una copia del catalogo di esempio per una prima prova.</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Scegli &amp;cartella...</translation>
    </message>
    <message>
        <source>Copy the &amp;Sample</source>
        <translation>Copia l’&amp;esempio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The sample is copied into %1.</source>
        <translation>L’esempio viene copiato in %1.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation.</source>
        <translation>Questa installazione non comprende un catalogo di esempio.</translation>
    </message>
</context>
<context>
    <name>vantora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Quote</source>
        <translation>&amp;Nuovo preventivo</translation>
    </message>
    <message>
        <source>&amp;Open Quote…</source>
        <translation>&amp;Apri preventivo…</translation>
    </message>
    <message>
        <source>&amp;Save Quote</source>
        <translation>&amp;Salva preventivo</translation>
    </message>
    <message>
        <source>Save Quote &amp;As…</source>
        <translation>Salva preventivo &amp;con nome…</translation>
    </message>
    <message>
        <source>Recent Quotes</source>
        <translation>Preventivi recenti</translation>
    </message>
    <message>
        <source>VANTORA INC.   /   Selection Guide</source>
        <translation>VANTORA INC.   /   Guida alla selezione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>vantora::Maintenance</name>
    <message>
        <source>Can not edit ENGLISH</source>
        <translation>Impossibile modificare l’INGLESE</translation>
    </message>
</context>
<context>
    <name>vantora::MaintenanceWindow</name>
    <message>
        <source>Import Price List…</source>
        <translation>Importa listino prezzi…</translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportDialog</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (rilevato)</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Virgola ,</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Punto e virgola ;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Double quotes &quot;</source>
        <translation>Virgolette doppie &quot;</translation>
    </message>
    <message>
        <source>Single quotes &apos;</source>
        <translation>Virgolette semplici &apos;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 con byte order mark</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>%1 (the catalogue&apos;s)</source>
        <translation>%1 (quello del catalogo)</translation>
    </message>
    <message>
        <source>Point .</source>
        <translation>Punto .</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Tutte le righe</translation>
    </message>
    <message>
        <source>Prices to write</source>
        <translation>Prezzi da scrivere</translation>
    </message>
    <message>
        <source>Part codes not in the catalogue</source>
        <translation>Codici articolo non presenti nel catalogo</translation>
    </message>
    <message>
        <source>Items not in the price list</source>
        <translation>Articoli non presenti nel listino</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Prezzi diversi per lo stesso articolo</translation>
    </message>
    <message>
        <source>Prices that cannot be read</source>
        <translation>Prezzi illeggibili</translation>
    </message>
    <message>
        <source>Prices that do not fit the price field</source>
        <translation>Prezzi che non entrano nel campo del prezzo</translation>
    </message>
    <message>
        <source>Items without a price in the English master</source>
        <translation>Articoli senza prezzo nel catalogo master inglese</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Importa listino prezzi</translation>
    </message>
    <message>
        <source>Price list:</source>
        <translation>Listino:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separatore:</translation>
    </message>
    <message>
        <source>Quoting:</source>
        <translation>Virgolette:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Separatore decimale:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codifica:</translation>
    </message>
    <message>
        <source>The first line holds the column names</source>
        <translation>La prima riga contiene i nomi delle colonne</translation>
    </message>
    <message>
        <source>Part code column:</source>
        <translation>Colonna dei codici articolo:</translation>
    </message>
    <message>
        <source>Price column:</source>
        <translation>Colonna dei prezzi:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Accept Shown</source>
        <translation>Accetta quelle mostrate</translation>
    </message>
    <message>
        <source>Reject Shown</source>
        <translation>Rifiuta quelle mostrate</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Annulla l’ultima importazione</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The first line holds the column names (detected: %1)</source>
        <translation>La prima riga contiene i nomi delle colonne (rilevato: %1)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Choose the price list to import.</source>
        <translation>Scegliere il listino da importare.</translation>
    </message>
    <message>
        <source>The prices are written; the report is beside the catalogue.</source>
        <translation>I prezzi sono stati scritti; il rapporto si trova accanto al catalogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) to write</source>
        <translation>
            <numerusform>%n prezzo da scrivere</numerusform>
            <numerusform>%n prezzi da scrivere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part code(s) not in the catalogue</source>
        <translation>
            <numerusform>%n codice articolo non presente nel catalogo</numerusform>
            <numerusform>%n codici articolo non presenti nel catalogo</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes beyond ±30 %</source>
        <translation>Variazioni oltre ±30 %</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) beyond ±30 %</source>
        <translation>
            <numerusform>%n variazione oltre ±30 %</numerusform>
            <numerusform>%n variazioni oltre ±30 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportModel</name>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Part code</source>
        <translation>Codice articolo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Price now</source>
        <translation>Prezzo attuale</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Nuovo prezzo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Segnalazioni</translation>
    </message>
</context>
<context>
    <name>vantora::PrintMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Anteprima di stampa…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Salva come &amp;PDF…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>%1 %2.pdf</source>
        <comment>document name, date</comment>
        <translation>%1 %2.pdf</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vantora::ProductDocuments</name>
    <message>
        <source>Acrobat Reader cannot be started: its program file is missing.

%1%2

The next request searches drive C: for it again.</source>
        <translation>Impossibile avviare Acrobat Reader: manca il suo file di programma.

%1%2

Alla prossima richiesta verrà cercato di nuovo nell’unità C:.</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started: its program file cannot be run.

%1%2</source>
        <translation>Impossibile avviare Acrobat Reader: il suo file di programma non può essere eseguito.

%1%2</translation>
    </message>
    <message>
        <source>The product document cannot be found:

%1

in the data folder %2</source>
        <translation>Il documento del prodotto non è stato trovato:

%1

nella cartella dati %2</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started:

%1

%2</source>
        <translation>Impossibile avviare Acrobat Reader:

%1

%2</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

This path does not fit into the prompt file; the Reader is used until the program ends and looked for again at the next start.</source>
        <translation>Acrobat Reader è stato trovato in

%1

Questo percorso non entra nel file dei testi; il Reader viene usato fino alla chiusura del programma e cercato di nuovo al prossimo avvio.</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

but its place cannot be remembered:

%2</source>
        <translation>Acrobat Reader è stato trovato in

%1

ma non è possibile memorizzarne la posizione:

%2</translation>
    </message>
    <message>
        <source>Loading Acrobat Reader</source>
        <translation>Caricamento di Acrobat Reader</translation>
    </message>
    <message>
        <source>Can NOT find Acrobat Reader</source>
        <translation>Acrobat Reader NON trovato</translation>
    </message>
    <message>
        <source>Finding Acrobat Reader</source>
        <translation>Ricerca di Acrobat Reader</translation>
    </message>
</context>
<context>
    <name>vantora::QuotePrintMenu</name>
    <message>
        <source>Quote</source>
        <comment>the print job and the name of the PDF file</comment>
        <translation>Preventivo</translation>
    </message>
    <message>
        <source>The quote was not printed.

It could not be sent to the printer %1.</source>
        <translation>Il preventivo non è stato stampato.

Non è stato possibile inviarlo alla stampante %1.</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>Il preventivo non è stato salvato.

%1</translation>
    </message>
    <message>
        <source>Save as PDF with &amp;Data Sheets…</source>
        <translation>Salva come PDF con schede &amp;tecniche…</translation>
    </message>
    <message>
        <source>Save as PDF with Data Sheets</source>
        <translation>Salva come PDF con schede tecniche</translation>
    </message>
    <message>
        <source>The quote was not saved.

Its page could not be drawn.</source>
        <translation>Il preventivo non è stato salvato.

Non è stato possibile disegnare la sua pagina.</translation>
    </message>
    <message>
        <source>The quote was not printed.

%1</source>
        <translation>Il preventivo non è stato stampato.

%1</translation>
    </message>
</context>
<context>
    <name>vantora::SummaryWindow</name>
    <message>
        <source>Customer reference</source>
        <translation>Riferimento cliente</translation>
    </message>
    <message>
        <source>The summary page was not printed.

%1</source>
        <translation>La pagina di riepilogo non è stata stampata.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>VANTORA INC.   /    Summary Page</source>
        <translation>VANTORA INC.   /    Pagina di riepilogo</translation>
    </message>
</context>
<context>
    <name>vantora::UpdateLogWindow</name>
    <message>
        <source>The update log was not printed.

%1</source>
        <translation>Il registro degli aggiornamenti non è stato stampato.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
</TS>
