<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CodePage</name>
    <message>
        <source>The code page &quot;%1&quot; is not known to this system.</source>
        <translation>La page de codes «&#xa0;%1&#xa0;» n’est pas connue de ce système.</translation>
    </message>
    <message>
        <source>The code page &quot;%1&quot; is not a single-byte ANSI code page.</source>
        <translation>La page de codes «&#xa0;%1&#xa0;» n’est pas une page de codes ANSI sur un octet.</translation>
    </message>
</context>
<context>
    <name>DataFolderChoice</name>
    <message>
        <source>The data folder used last, %1, is no longer there.</source>
        <translation>Le dossier de données utilisé la dernière fois, %1, n’existe plus.</translation>
    </message>
    <message>
        <source>The data folder used last, %1, no longer holds the catalogue: the file %2 is missing.</source>
        <translation>Le dossier de données utilisé la dernière fois, %1, ne contient plus le catalogue&#xa0;: le fichier %2 est manquant.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be copied to %2: %3</source>
        <translation>Impossible de copier le fichier %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» est introuvable dans le dossier de données.</translation>
    </message>
    <message>
        <source>The sample catalogue is not complete in %1.</source>
        <translation>Le catalogue d’exemple est incomplet dans %1.</translation>
    </message>
    <message>
        <source>Choose the folder of the catalogue</source>
        <translation>Choisir le dossier du catalogue</translation>
    </message>
    <message>
        <source>%1

Choose the folder that holds the catalogue files.</source>
        <translation>%1

Choisissez le dossier qui contient les fichiers du catalogue.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation of VANTORA.</source>
        <translation>Cette installation de VANTORA ne comprend pas de catalogue d’exemple.</translation>
    </message>
    <message>
        <source>VANTORA could not start on the folder %1: %2</source>
        <translation>VANTORA n’a pas pu démarrer avec le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DataSheets</name>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the file is protected by a password</source>
        <translation>le fichier est protégé par un mot de passe</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No item of this quote has a data sheet in the catalogue: the PDF holds the quote alone.</source>
        <translation>Aucun article de ce devis n’a de fiche technique dans le catalogue&#xa0;: le PDF ne contient que le devis.</translation>
    </message>
    <message>
        <source>The PDF holds the quote, then the data sheets checked here:</source>
        <translation>Le PDF contient le devis, puis les fiches techniques cochées ici&#xa0;:</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>Le devis n’a pas été enregistré.

%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was saved without these data sheets:</source>
        <translation>%1 a été enregistré sans ces fiches techniques&#xa0;:</translation>
    </message>
    <message>
        <source>These data sheets are included although their maker&apos;s restrictions forbid putting them together with other documents; the file is for your own use:</source>
        <translation>Ces fiches techniques sont incluses bien que leur fabricant interdise de les assembler avec d’autres documents&#xa0;; le fichier est réservé à votre usage personnel&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DescriptionEditor</name>
    <message>
        <source>This catalogue has no descriptions to translate.</source>
        <translation>Ce catalogue ne contient aucune description à traduire.</translation>
    </message>
    <message>
        <source>%1

The lines of this block were not saved.</source>
        <translation>%1

Les lignes de ce bloc n’ont pas été enregistrées.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileSlots</name>
    <message>
        <source>%1

File: %2
Folder: %3</source>
        <translation>%1

Fichier&#xa0;: %2
Dossier&#xa0;: %3</translation>
    </message>
    <message>
        <source>The program asked for an invalid file slot.</source>
        <translation>Le programme a demandé un emplacement de fichier non valide.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» est introuvable dans le dossier de données.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le fichier de catalogue «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire le fichier de catalogue «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The program built a record of the wrong length for &quot;%1&quot;.</source>
        <translation>Le programme a produit un enregistrement de longueur incorrecte pour «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The program wrote to a catalogue file that is not open.</source>
        <translation>Le programme a écrit dans un fichier de catalogue qui n’est pas ouvert.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: it is read-only.</source>
        <translation>Impossible d’écrire dans le fichier de catalogue «&#xa0;%1&#xa0;»&#xa0;: il est en lecture seule.</translation>
    </message>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;.</source>
        <translation>L’enregistrement %1 se trouve au-delà de la fin du fichier de catalogue «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The file ended early.</source>
        <translation>Le fichier se termine prématurément.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d’écrire dans le fichier de catalogue «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1
Record %2 may be damaged: it could not be put back.</source>
        <translation>%1
L’enregistrement %2 est peut-être endommagé&#xa0;: il n’a pas pu être rétabli.</translation>
    </message>
    <message>
        <source>%1
Records %2 to %3 may be damaged: they could not be put back.</source>
        <translation>%1
Les enregistrements %2 à %3 sont peut-être endommagés&#xa0;: ils n’ont pas pu être rétablis.</translation>
    </message>
    <message>
        <source>%1
Some of the records written before could not be put back.</source>
        <translation>%1
Certains des enregistrements écrits auparavant n’ont pas pu être rétablis.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The dealer information cannot be saved.

%1</source>
        <translation>Impossible d’enregistrer les informations du revendeur.

%1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail&#xa0;: %1</translation>
    </message>
    <message>
        <source>Phone: %1 (toll free)</source>
        <translation>Téléphone&#xa0;: %1 (numéro gratuit)</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Téléphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax&#xa0;: %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Dossier de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>The list prices cannot be switched.

%1</source>
        <translation>Impossible de basculer l’affichage des prix catalogue.

%1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Data file Version: %1</source>
        <translation>Version des fichiers de données&#xa0;: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Enregistrement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LanguageFiles</name>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;; nothing was written.</source>
        <translation>L’enregistrement %1 se trouve au-delà de la fin du fichier de catalogue «&#xa0;%2&#xa0;»&#xa0;; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its texts are shown, but nothing typed is stored.</source>
        <translation>Impossible d’écrire dans le fichier de langue «&#xa0;%1&#xa0;»&#xa0;: il est en lecture seule. Ses textes sont affichés, mais rien de ce qui est saisi n’est enregistré.</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>The language file &quot;%1&quot; was not found in the data folder; the working language stays as it was.</source>
        <translation>Le fichier de langue «&#xa0;%1&#xa0;» est introuvable dans le dossier de données&#xa0;; la langue de travail reste inchangée.</translation>
    </message>
    <message>
        <source>Every letter from B to Z is taken by a language, so no new language can be created. Nothing was changed.</source>
        <translation>Toutes les lettres de B à Z sont déjà attribuées à une langue&#xa0;: aucune nouvelle langue ne peut être créée. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>%1

No language was created.</source>
        <translation>%1

Aucune langue n’a été créée.</translation>
    </message>
    <message>
        <source>Enter new language name.</source>
        <translation>Saisissez le nom de la nouvelle langue.</translation>
    </message>
    <message>
        <source>Create New Language</source>
        <translation>Créer une nouvelle langue</translation>
    </message>
</context>
<context>
    <name>NewLanguage</name>
    <message>
        <source>The master file &quot;%1&quot; was not found in the data folder.</source>
        <translation>Le fichier de référence «&#xa0;%1&#xa0;» est introuvable dans le dossier de données.</translation>
    </message>
    <message>
        <source>The master file &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire le fichier de référence «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be made in the data folder: %2</source>
        <translation>Impossible de créer le nouveau fichier «&#xa0;%1&#xa0;» dans le dossier de données&#xa0;: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d’écrire le nouveau fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be opened: %2</source>
        <translation>Impossible d’ouvrir le nouveau fichier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The master prompt file &quot;SGDEC1A.DAT&quot; has no record %1 for the language&apos;s name.</source>
        <translation>Le fichier de textes de référence «&#xa0;SGDEC1A.DAT&#xa0;» n’a pas d’enregistrement %1 pour le nom de la langue.</translation>
    </message>
    <message>
        <source>The language&apos;s name cannot be written into &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le nom de la langue dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; left from an earlier language cannot be replaced.</source>
        <translation>Impossible de remplacer le fichier «&#xa0;%1&#xa0;» laissé par une langue précédente.</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be put in place in the data folder.</source>
        <translation>Impossible de mettre en place le nouveau fichier «&#xa0;%1&#xa0;» dans le dossier de données.</translation>
    </message>
</context>
<context>
    <name>PagePrinters</name>
    <message>
        <source>Nothing was printed: no default printer is set up.</source>
        <translation>Rien n’a été imprimé&#xa0;: aucune imprimante par défaut n’est configurée.</translation>
    </message>
    <message>
        <source>Nothing was printed: no room for the printout in the temporary folder.</source>
        <translation>Rien n’a été imprimé&#xa0;: pas assez de place pour l’impression dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>Nothing was printed: the page for the printer %1 could not be prepared.</source>
        <translation>Rien n’a été imprimé&#xa0;: la page pour l’imprimante %1 n’a pas pu être préparée.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer %1 did not take the job (%2).</source>
        <translation>Rien n’a été imprimé&#xa0;: l’imprimante %1 n’a pas accepté la tâche (%2).</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>La page n’a pas pu être écrite dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n’a pas pu être dessinée</translation>
    </message>
</context>
<context>
    <name>PdfAssembly</name>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the document that comes first is not a whole PDF</source>
        <translation>le premier document n’est pas un PDF complet</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the PDF cannot be made: %1</source>
        <translation>le PDF ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PriceConversion</name>
    <message>
        <source>The list prices are hidden (Help, Prices). While they are hidden every price reads as zero and would be stored as &quot;NO STOCK&quot;, so the prices cannot be converted now. Show the list prices first.</source>
        <translation>Les prix catalogue sont masqués (Aide, Prix). Tant qu’ils sont masqués, chaque prix est lu comme zéro et serait enregistré comme «&#xa0;NO STOCK&#xa0;»&#xa0;; les prix ne peuvent donc pas être convertis maintenant. Affichez d’abord les prix catalogue.</translation>
    </message>
    <message>
        <source>This catalogue has no items, so there are no prices to convert.</source>
        <translation>Ce catalogue ne contient aucun article&#xa0;: il n’y a donc aucun prix à convertir.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its prices cannot be converted.</source>
        <translation>Impossible d’écrire dans le fichier de langue «&#xa0;%1&#xa0;»&#xa0;: il est en lecture seule. Ses prix ne peuvent pas être convertis.</translation>
    </message>
    <message>
        <source>%1

No price was changed.</source>
        <translation>%1

Aucun prix n’a été modifié.</translation>
    </message>
    <message>
        <source>%1

Some prices were changed before the failure.</source>
        <translation>%1

Certains prix ont été modifiés avant l’erreur.</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Part code not in the catalogue</source>
        <translation>Référence absente du catalogue</translation>
    </message>
    <message>
        <source>Not in the price list</source>
        <translation>Absent de la liste de prix</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Plusieurs prix pour un même article</translation>
    </message>
    <message>
        <source>Price cannot be read</source>
        <translation>Prix illisible</translation>
    </message>
    <message>
        <source>Price does not fit the price field</source>
        <translation>Prix trop long pour le champ de prix</translation>
    </message>
    <message>
        <source>No price in the English master</source>
        <translation>Pas de prix dans le catalogue de référence anglais</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>The English master&apos;s prices are never changed by an import. Choose the language whose prices the price list holds first.</source>
        <translation>Une importation ne modifie jamais les prix du catalogue de référence anglais. Choisissez d’abord la langue dont la liste contient les prix.</translation>
    </message>
    <message>
        <source>The list prices are hidden (Help, Prices). Show the list prices before importing a price list.</source>
        <translation>Les prix catalogue sont masqués (Aide, Prix). Affichez les prix catalogue avant d’importer une liste de prix.</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Importer une liste de prix</translation>
    </message>
    <message>
        <source>Price lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de prix (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossible de lire la liste de prix «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; is too large (%2 MB) to be a price list; the largest read is %3 MB.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est trop volumineux (%2 Mo) pour être une liste de prix&#xa0;; la taille maximale lue est de %3 Mo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a price list that can be read. %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une liste de prix lisible. %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>from zero</source>
        <translation>depuis zéro</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <translation>%1%2&#xa0;%</translation>
    </message>
    <message>
        <source>double quotes</source>
        <translation>guillemets doubles</translation>
    </message>
    <message>
        <source>single quotes</source>
        <translation>guillemets simples</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 avec indicateur d’ordre des octets</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>separator %1, quoting %2, encoding %3, decimal separator &quot;%4&quot;; part codes from %5, prices from %6</source>
        <translation>séparateur %1, guillemets %2, encodage %3, séparateur décimal «&#xa0;%4&#xa0;»&#xa0;; références tirées de %5, prix tirés de %6</translation>
    </message>
    <message>
        <source>VANTORA price import</source>
        <translation>Importation de prix VANTORA</translation>
    </message>
    <message>
        <source>Price list: %1</source>
        <translation>Liste de prix&#xa0;: %1</translation>
    </message>
    <message>
        <source>Language: %1, item file %2</source>
        <translation>Langue&#xa0;: %1, fichier des articles %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importé le&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Lu comme&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Prices changed: %n</source>
        <translation>
            <numerusform>Prix modifiés&#xa0;: %n</numerusform>
            <numerusform>Prix modifiés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>Prices the same as before: %n</source>
        <translation>
            <numerusform>Prix inchangés&#xa0;: %n</numerusform>
            <numerusform>Prix inchangés&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>non accepté</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;: %3</source>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>Prices not written: %n</source>
        <translation>
            <numerusform>Prix non écrits&#xa0;: %n</numerusform>
            <numerusform>Prix non écrits&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;</source>
        <translation>ligne %1&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Part codes not in the catalogue: %n</source>
        <translation>
            <numerusform>Références absentes du catalogue&#xa0;: %n</numerusform>
            <numerusform>Références absentes du catalogue&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items not in the price list, whose prices stay: %n</source>
        <translation>
            <numerusform>Articles absents de la liste, dont le prix reste&#xa0;: %n</numerusform>
            <numerusform>Articles absents de la liste, dont le prix reste&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines without a part code: %n</source>
        <translation>
            <numerusform>Lignes sans référence&#xa0;: %n</numerusform>
            <numerusform>Lignes sans référence&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The prices before this import are kept in &quot;%1&quot;; Undo Last Import puts them back.</source>
        <translation>Les prix d’avant cette importation sont conservés dans «&#xa0;%1&#xa0;»&#xa0;; «&#xa0;Annuler la dernière importation&#xa0;» les rétablit.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. No price was changed.</source>
        <translation>Impossible d’écrire dans le fichier de langue «&#xa0;%1&#xa0;»&#xa0;: il est en lecture seule. Aucun prix n’a été modifié.</translation>
    </message>
    <message>
        <source>No price was changed.</source>
        <translation>Aucun prix n’a été modifié.</translation>
    </message>
    <message>
        <source>No accepted price differs from the price the item holds: nothing was written.</source>
        <translation>Aucun prix accepté ne diffère du prix actuel de l’article&#xa0;: rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Price import %1 %2.txt</source>
        <translation>Importation de prix %1 %2.txt</translation>
    </message>
    <message>
        <source>Price import %1 %2 (%3).txt</source>
        <translation>Importation de prix %1 %2 (%3).txt</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d’écrire la sauvegarde «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d’écrire le rapport «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Some prices were changed before the failure.</source>
        <translation>Certains prix ont été modifiés avant l’erreur.</translation>
    </message>
    <message>
        <source>It is not a backup of a price import, or it is damaged.</source>
        <translation>Ce n’est pas une sauvegarde d’importation de prix, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be used: %2</source>
        <translation>Impossible d’utiliser la sauvegarde «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>it belongs to another language.</source>
        <translation>elle appartient à une autre langue.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>article %1</translation>
    </message>
    <message>
        <source>Some prices were put back before the failure.</source>
        <translation>Certains prix ont été rétablis avant l’erreur.</translation>
    </message>
    <message>
        <source>No price was changed; the backup is kept.</source>
        <translation>Aucun prix n’a été modifié&#xa0;; la sauvegarde est conservée.</translation>
    </message>
    <message numerus="yes">
        <source>The prices of the import of %1 are put back: %n item(s).</source>
        <translation>
            <numerusform>Les prix de l’importation du %1 sont rétablis&#xa0;: %n article.</numerusform>
            <numerusform>Les prix de l’importation du %1 sont rétablis&#xa0;: %n articles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed since the import keep their price: %1.</source>
        <translation>
            <numerusform>%n article modifié depuis l’importation garde son prix&#xa0;: %1.</numerusform>
            <numerusform>%n articles modifiés depuis l’importation gardent leur prix&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change beyond ±30 %</source>
        <translation>Écart de plus de ±30&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PriceList</name>
    <message>
        <source>It holds zero bytes, as a spreadsheet&apos;s own file or a text in UTF-16 does. Save the price list as CSV (comma or semicolon separated values) and import that file.</source>
        <translation>Il contient des octets nuls, comme le fichier propre d’un tableur ou un texte en UTF-16. Enregistrez la liste de prix au format CSV (valeurs séparées par des virgules ou des points-virgules) et importez ce fichier.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>La mémoire est insuffisante pour le lire.</translation>
    </message>
    <message>
        <source>It cannot be read at line %1: %2</source>
        <translation>Il ne peut pas être lu à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A quoted field is not closed: its quote has no partner up to the end of the file (the field begins on line %1).</source>
        <translation>Un champ entre guillemets n’est pas fermé&#xa0;: son guillemet n’a pas de pendant jusqu’à la fin du fichier (le champ commence à la ligne %1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1
The catalogue texts are read as Windows-1252.</source>
        <translation>%1
Les textes du catalogue sont lus en Windows-1252.</translation>
    </message>
</context>
<context>
    <name>QuoteDocument</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>an item text as the choice list shows it</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1 %2&quot;</source>
        <comment>part code and item text as the choice list shows them</comment>
        <translation>«&#xa0;%1 %2&#xa0;»</translation>
    </message>
    <message>
        <source>The guide now starts with choice record %1, %2; the quote starts with choice record %3, %4.</source>
        <translation>Le guide commence maintenant par l’enregistrement de choix %1, %2&#xa0;; le devis commence par l’enregistrement de choix %3, %4.</translation>
    </message>
    <message>
        <source>Selection %1, %2 (choice record %3)</source>
        <translation>Sélection %1, %2 (enregistrement de choix %3)</translation>
    </message>
    <message>
        <source>%1: the selections now end before it, with code %2.</source>
        <translation>%1&#xa0;: les sélections s’arrêtent maintenant avant elle, au code %2.</translation>
    </message>
    <message>
        <source>%1: the guide now stops before it.</source>
        <translation>%1&#xa0;: le guide s’arrête maintenant avant elle.</translation>
    </message>
    <message>
        <source>%1: the choice file now ends at record %2.</source>
        <translation>%1&#xa0;: le fichier des choix se termine maintenant à l’enregistrement %2.</translation>
    </message>
    <message>
        <source>%1: question %2 no longer offers it.</source>
        <translation>%1&#xa0;: la question %2 ne la propose plus.</translation>
    </message>
    <message>
        <source>%1: the record now shows %2.</source>
        <translation>%1&#xa0;: l’enregistrement affiche maintenant %2.</translation>
    </message>
    <message>
        <source>%1: it no longer leads to a further question.</source>
        <translation>%1&#xa0;: elle ne mène plus à une autre question.</translation>
    </message>
    <message>
        <source>%1: the selection history is full.</source>
        <translation>%1&#xa0;: l’historique des sélections est plein.</translation>
    </message>
    <message>
        <source>The quote could not be saved.

File: %1
Reason: %2

Nothing was written; a file that was there stays as it was.</source>
        <translation>Le devis n’a pas pu être enregistré.

Fichier&#xa0;: %1
Raison&#xa0;: %2

Rien n’a été écrit&#xa0;; un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Enregistrer le devis</translation>
    </message>
    <message>
        <source>%1

cannot be opened as a quote: %2.

The quote on show stays as it was.</source>
        <translation>%1

ne peut pas être ouvert comme devis&#xa0;: %2.

Le devis affiché reste inchangé.</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Ouvrir un devis</translation>
    </message>
    <message>
        <source>The catalogue&apos;s data version is now %1; the quote was made on %2.</source>
        <translation>La version des données du catalogue est maintenant %1&#xa0;; le devis a été établi sur la version %2.</translation>
    </message>
    <message>
        <source>The quote was made in language %1; the working language is %2. Item texts were not compared, part codes were.</source>
        <translation>Le devis a été établi dans la langue %1&#xa0;; la langue de travail est %2. Les références ont été comparées, mais pas les libellés des articles.</translation>
    </message>
    <message>
        <source>Every selection was made again; the page shows today&apos;s prices.</source>
        <translation>Toutes les sélections ont été refaites&#xa0;; la page affiche les prix du jour.</translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not, and the summary page was not laid out.</source>
        <translation>
            <numerusform>Le devis a été ouvert dans la mesure où il correspond encore&#xa0;: %1 de ses %n sélection a été refaite, les suivantes non, et la page récapitulative n’a pas été établie.</numerusform>
            <numerusform>Le devis a été ouvert dans la mesure où il correspond encore&#xa0;: %1 de ses %n sélections ont été refaites, les suivantes non, et la page récapitulative n’a pas été établie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not.</source>
        <translation>
            <numerusform>Le devis a été ouvert dans la mesure où il correspond encore&#xa0;: %1 de ses %n sélection a été refaite, les suivantes non.</numerusform>
            <numerusform>Le devis a été ouvert dans la mesure où il correspond encore&#xa0;: %1 de ses %n sélections ont été refaites, les suivantes non.</numerusform>
        </translation>
    </message>
    <message>
        <source>The catalogue has changed since %1 was saved:

%2

%3</source>
        <translation>Le catalogue a changé depuis l’enregistrement de %1&#xa0;:

%2

%3</translation>
    </message>
    <message numerus="yes">
        <source>The summary page now has %n priced lines; the quote had %1. The quantities were put back on the first %2.</source>
        <translation>
            <numerusform>La page récapitulative compte maintenant %n ligne avec prix&#xa0;; le devis en avait %1. Les quantités ont été reprises sur les %2 premières.</numerusform>
            <numerusform>La page récapitulative compte maintenant %n lignes avec prix&#xa0;; le devis en avait %1. Les quantités ont été reprises sur les %2 premières.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The guide&apos;s start entry now reads %1; the quote saw %2.</source>
        <translation>L’entrée de départ du guide est maintenant %1&#xa0;; le devis avait %2.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: the guide does not start where the quote started.</source>
        <translation>n’a pas été établi pour ce catalogue&#xa0;: le guide ne commence pas là où le devis commençait.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: none of its selections is offered as the quote saw it.</source>
        <translation>n’a pas été établi pour ce catalogue&#xa0;: aucune de ses sélections n’est proposée telle que le devis l’a enregistrée.</translation>
    </message>
    <message>
        <source>%1

%2

%3

The quote on show stays as it was.</source>
        <translation>%1

%2

%3

Le devis affiché reste inchangé.</translation>
    </message>
    <message>
        <source>%1 (revised).%2</source>
        <comment>the name of a quote saved beside the one opened</comment>
        <translation>%1 (révisé).%2</translation>
    </message>
    <message>
        <source>Save changes to %1?

Some of the quote&apos;s selections could not be made again with this catalogue, and saving over %1 would lose them. Save asks for a new file.</source>
        <translation>Enregistrer les modifications de %1&#xa0;?

Certaines sélections du devis n’ont pas pu être refaites avec ce catalogue, et enregistrer par-dessus %1 les ferait perdre. Enregistrer demande un nouveau fichier.</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Enregistrer le devis sous</translation>
    </message>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>Devis VANTORA (*.%1)</translation>
    </message>
</context>
<context>
    <name>QuoteFile</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>n’est pas un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>n’est pas un texte</translation>
    </message>
    <message>
        <source>holds a broken character</source>
        <translation>contient un caractère endommagé</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;</source>
        <translation>le champ «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is larger than a quote can be (%1 bytes)</source>
        <translation>le fichier est plus grand qu’un devis ne peut l’être (%1 octets)</translation>
    </message>
    <message>
        <source>the file is not a quote, or it is damaged: its text is not complete JSON (%1 at character %2)</source>
        <translation>le fichier n’est pas un devis, ou il est endommagé&#xa0;: son texte n’est pas du JSON complet (%1 au caractère %2)</translation>
    </message>
    <message>
        <source>the file is not a quote: it holds no JSON object</source>
        <translation>le fichier n’est pas un devis&#xa0;: il ne contient aucun objet JSON</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: its format is &quot;%1&quot;</source>
        <translation>le fichier n’est pas un devis VANTORA&#xa0;: son format est «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: it names no format</source>
        <translation>le fichier n’est pas un devis VANTORA&#xa0;: il n’indique aucun format</translation>
    </message>
    <message>
        <source>the quote was saved by a newer VANTORA in format version %1; this VANTORA reads version %2</source>
        <translation>le devis a été enregistré par une version plus récente de VANTORA au format %1&#xa0;; cette version lit le format %2</translation>
    </message>
    <message>
        <source>is not a language letter from A to Z</source>
        <translation>n’est pas une lettre de langue de A à Z</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>n’est pas une liste</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>contient plus de %1 entrées</translation>
    </message>
    <message>
        <source>selection %1:</source>
        <translation>sélection %1&#xa0;:</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>n’est pas un objet JSON</translation>
    </message>
    <message>
        <source>its start mark is not true or false</source>
        <translation>son indicateur de départ n’est ni true ni false</translation>
    </message>
    <message>
        <source>only the first selection can be the start entry</source>
        <translation>seule la première sélection peut être l’entrée de départ</translation>
    </message>
    <message>
        <source>is not a list of at most %1 quantities</source>
        <translation>n’est pas une liste d’au plus %1 quantités</translation>
    </message>
    <message>
        <source>quantity %1</source>
        <translation>la quantité %1</translation>
    </message>
    <message>
        <source>holds a control character or a line break</source>
        <translation>contient un caractère de contrôle ou un saut de ligne</translation>
    </message>
    <message>
        <source>the quote</source>
        <translation>le devis</translation>
    </message>
    <message>
        <source>the quote is damaged: %1 %2</source>
        <translation>le devis est endommagé&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>%1 holds the field &quot;%2&quot;, which quotes of format version %3 do not have; this VANTORA would lose it at the next save</source>
        <translation>%1 contient le champ «&#xa0;%2&#xa0;», que les devis au format %3 n’ont pas&#xa0;; cette version de VANTORA le perdrait au prochain enregistrement</translation>
    </message>
    <message>
        <source>selection %1</source>
        <translation>la sélection %1</translation>
    </message>
    <message>
        <source>is not a date and time in UTC to the second (such as &quot;2026-03-04T05:06:07Z&quot;)</source>
        <translation>n’est pas une date et heure UTC à la seconde près (comme «&#xa0;2026-03-04T05:06:07Z&#xa0;»)</translation>
    </message>
    <message>
        <source>selection %1: its choice record</source>
        <translation>sélection %1&#xa0;: son enregistrement de choix</translation>
    </message>
    <message>
        <source>selection %1: its part code</source>
        <translation>sélection %1&#xa0;: sa référence</translation>
    </message>
    <message>
        <source>selection %1: its item text</source>
        <translation>sélection %1&#xa0;: son libellé d’article</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the name is longer than the file system allows (%1 bytes; at most %2)</source>
        <translation>le nom est plus long que ne le permet le système de fichiers (%1&#xa0;octets&#xa0;; au plus %2)</translation>
    </message>
</context>
<context>
    <name>QuoteMenu</name>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>Devis VANTORA (*.%1)</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Ouvrir un devis</translation>
    </message>
    <message>
        <source>The quote %1 is no longer there. It has been taken off the list of recent quotes.</source>
        <translation>Le devis %1 n’existe plus. Il a été retiré de la liste des devis récents.</translation>
    </message>
    <message>
        <source>quote</source>
        <comment>the name Save Quote As proposes</comment>
        <translation>devis</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Enregistrer le devis sous</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1

The program goes on in the language with the letter %2.</source>
        <translation>%1

Le programme continue dans la langue portant la lettre %2.</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>This catalogue has no headings to translate.</source>
        <translation>Ce catalogue ne contient aucun titre à traduire.</translation>
    </message>
    <message>
        <source>This catalogue has no items to translate.</source>
        <translation>Ce catalogue ne contient aucun article à traduire.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The file cannot be used.</source>
        <translation>Le fichier est inutilisable.</translation>
    </message>
    <message>
        <source>%1 was not checked: it cannot be read (%2).</source>
        <translation>%1 n’a pas été vérifié&#xa0;: il ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>%1 was not extended. %2</source>
        <translation>%1 n’a pas été complété. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not extended: %2 holds %n records, not %3.</source>
        <translation>
            <numerusform>%1 n’a pas été complété&#xa0;: %2 contient %n enregistrement, et non %3.</numerusform>
            <numerusform>%1 n’a pas été complété&#xa0;: %2 contient %n enregistrements, et non %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not extended: it is read-only.</source>
        <translation>%1 n’a pas été complété&#xa0;: il est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 was extended to record %2 only. %3</source>
        <translation>%1 n’a été complété que jusqu’à l’enregistrement %2. %3</translation>
    </message>
    <message>
        <source>The update marker in %1 could not be cleared. %2</source>
        <translation>L’indicateur de mise à jour dans %1 n’a pas pu être effacé. %2</translation>
    </message>
</context>
<context>
    <name>VantoraApp</name>
    <message>
        <source>%1

VANTORA cannot start without this file.</source>
        <translation>%1

VANTORA ne peut pas démarrer sans ce fichier.</translation>
    </message>
</context>
<context>
    <name>vantora::FirstStartWindow</name>
    <message>
        <source>VANTORA works on a catalogue in a data folder. Choose the folder that holds your catalogue files, or take a copy of the sample catalogue for a first look.</source>
        <translation>VANTORA travaille sur un catalogue placé dans un dossier de données. Choisissez le dossier qui contient vos fichiers de catalogue, ou prenez une copie du catalogue d’exemple pour le découvrir.</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Choisir un &amp;dossier...</translation>
    </message>
    <message>
        <source>Copy the &amp;Sample</source>
        <translation>Copier l’&amp;exemple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The sample is copied into %1.</source>
        <translation>L’exemple est copié dans %1.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation.</source>
        <translation>Cette installation ne comprend pas de catalogue d’exemple.</translation>
    </message>
</context>
<context>
    <name>vantora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Quote</source>
        <translation>&amp;Nouveau devis</translation>
    </message>
    <message>
        <source>&amp;Open Quote…</source>
        <translation>&amp;Ouvrir un devis…</translation>
    </message>
    <message>
        <source>&amp;Save Quote</source>
        <translation>&amp;Enregistrer le devis</translation>
    </message>
    <message>
        <source>Save Quote &amp;As…</source>
        <translation>Enregistrer le devis &amp;sous…</translation>
    </message>
    <message>
        <source>Recent Quotes</source>
        <translation>Devis récents</translation>
    </message>
    <message>
        <source>VANTORA INC.   /   Selection Guide</source>
        <translation>VANTORA INC.   /   Guide de sélection</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>vantora::Maintenance</name>
    <message>
        <source>Can not edit ENGLISH</source>
        <translation>Impossible de modifier l’ANGLAIS</translation>
    </message>
</context>
<context>
    <name>vantora::MaintenanceWindow</name>
    <message>
        <source>Import Price List…</source>
        <translation>Importer une liste de prix…</translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportDialog</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (détecté)</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Virgule ,</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Point-virgule&#xa0;;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Double quotes &quot;</source>
        <translation>Guillemets doubles &quot;</translation>
    </message>
    <message>
        <source>Single quotes &apos;</source>
        <translation>Guillemets simples &apos;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 avec indicateur d’ordre des octets</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>%1 (the catalogue&apos;s)</source>
        <translation>%1 (celui du catalogue)</translation>
    </message>
    <message>
        <source>Point .</source>
        <translation>Point .</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Toutes les lignes</translation>
    </message>
    <message>
        <source>Prices to write</source>
        <translation>Prix à écrire</translation>
    </message>
    <message>
        <source>Part codes not in the catalogue</source>
        <translation>Références absentes du catalogue</translation>
    </message>
    <message>
        <source>Items not in the price list</source>
        <translation>Articles absents de la liste de prix</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Plusieurs prix pour un même article</translation>
    </message>
    <message>
        <source>Prices that cannot be read</source>
        <translation>Prix illisibles</translation>
    </message>
    <message>
        <source>Prices that do not fit the price field</source>
        <translation>Prix trop longs pour le champ de prix</translation>
    </message>
    <message>
        <source>Items without a price in the English master</source>
        <translation>Articles sans prix dans le catalogue de référence anglais</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Importer une liste de prix</translation>
    </message>
    <message>
        <source>Price list:</source>
        <translation>Liste de prix&#xa0;:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>Quoting:</source>
        <translation>Guillemets&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Séparateur décimal&#xa0;:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Encodage&#xa0;:</translation>
    </message>
    <message>
        <source>The first line holds the column names</source>
        <translation>La première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>Part code column:</source>
        <translation>Colonne des références&#xa0;:</translation>
    </message>
    <message>
        <source>Price column:</source>
        <translation>Colonne des prix&#xa0;:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher&#xa0;:</translation>
    </message>
    <message>
        <source>Accept Shown</source>
        <translation>Accepter les lignes affichées</translation>
    </message>
    <message>
        <source>Reject Shown</source>
        <translation>Refuser les lignes affichées</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Annuler la dernière importation</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The first line holds the column names (detected: %1)</source>
        <translation>La première ligne contient les noms des colonnes (détecté&#xa0;: %1)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Choose the price list to import.</source>
        <translation>Choisissez la liste de prix à importer.</translation>
    </message>
    <message>
        <source>The prices are written; the report is beside the catalogue.</source>
        <translation>Les prix sont écrits&#xa0;; le rapport se trouve à côté du catalogue.</translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) to write</source>
        <translation>
            <numerusform>%n prix à écrire</numerusform>
            <numerusform>%n prix à écrire</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part code(s) not in the catalogue</source>
        <translation>
            <numerusform>%n référence absente du catalogue</numerusform>
            <numerusform>%n références absentes du catalogue</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes beyond ±30 %</source>
        <translation>Écarts de plus de ±30&#xa0;%</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) beyond ±30 %</source>
        <translation>
            <numerusform>%n écart de plus de ±30&#xa0;%</numerusform>
            <numerusform>%n écarts de plus de ±30&#xa0;%</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportModel</name>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Part code</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Price now</source>
        <translation>Prix actuel</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Nouveau prix</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Signalements</translation>
    </message>
</context>
<context>
    <name>vantora::PrintMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Enregistrer en &amp;PDF…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>%1 %2.pdf</source>
        <comment>document name, date</comment>
        <translation>%1 %2.pdf</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vantora::ProductDocuments</name>
    <message>
        <source>Acrobat Reader cannot be started: its program file is missing.

%1%2

The next request searches drive C: for it again.</source>
        <translation>Impossible de démarrer Acrobat Reader&#xa0;: son fichier programme est manquant.

%1%2

La prochaine demande le recherchera de nouveau sur le lecteur C:.</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started: its program file cannot be run.

%1%2</source>
        <translation>Impossible de démarrer Acrobat Reader&#xa0;: son fichier programme ne peut pas être exécuté.

%1%2</translation>
    </message>
    <message>
        <source>The product document cannot be found:

%1

in the data folder %2</source>
        <translation>Le document produit est introuvable&#xa0;:

%1

dans le dossier de données %2</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started:

%1

%2</source>
        <translation>Impossible de démarrer Acrobat Reader&#xa0;:

%1

%2</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

This path does not fit into the prompt file; the Reader is used until the program ends and looked for again at the next start.</source>
        <translation>Acrobat Reader a été trouvé ici&#xa0;:

%1

Ce chemin ne tient pas dans le fichier de textes&#xa0;; le Reader est utilisé jusqu’à la fin du programme et sera recherché de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

but its place cannot be remembered:

%2</source>
        <translation>Acrobat Reader a été trouvé ici&#xa0;:

%1

mais son emplacement ne peut pas être mémorisé&#xa0;:

%2</translation>
    </message>
    <message>
        <source>Loading Acrobat Reader</source>
        <translation>Chargement d’Acrobat Reader</translation>
    </message>
    <message>
        <source>Can NOT find Acrobat Reader</source>
        <translation>Acrobat Reader est INTROUVABLE</translation>
    </message>
    <message>
        <source>Finding Acrobat Reader</source>
        <translation>Recherche d’Acrobat Reader</translation>
    </message>
</context>
<context>
    <name>vantora::QuotePrintMenu</name>
    <message>
        <source>Quote</source>
        <comment>the print job and the name of the PDF file</comment>
        <translation>Devis</translation>
    </message>
    <message>
        <source>The quote was not printed.

It could not be sent to the printer %1.</source>
        <translation>Le devis n’a pas été imprimé.

Il n’a pas pu être envoyé à l’imprimante %1.</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>Le devis n’a pas été enregistré.

%1</translation>
    </message>
    <message>
        <source>Save as PDF with &amp;Data Sheets…</source>
        <translation>Enregistrer en PDF avec &amp;fiches techniques…</translation>
    </message>
    <message>
        <source>Save as PDF with Data Sheets</source>
        <translation>Enregistrer en PDF avec fiches techniques</translation>
    </message>
    <message>
        <source>The quote was not saved.

Its page could not be drawn.</source>
        <translation>Le devis n’a pas été enregistré.

Sa page n’a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>The quote was not printed.

%1</source>
        <translation>Le devis n’a pas été imprimé.

%1</translation>
    </message>
</context>
<context>
    <name>vantora::SummaryWindow</name>
    <message>
        <source>Customer reference</source>
        <translation>Référence client</translation>
    </message>
    <message>
        <source>The summary page was not printed.

%1</source>
        <translation>La page récapitulative n’a pas été imprimée.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>VANTORA INC.   /    Summary Page</source>
        <translation>VANTORA INC.   /    Page récapitulative</translation>
    </message>
</context>
<context>
    <name>vantora::UpdateLogWindow</name>
    <message>
        <source>The update log was not printed.

%1</source>
        <translation>Le journal de mise à jour n’a pas été imprimé.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
</TS>
