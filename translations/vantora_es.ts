<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CodePage</name>
    <message>
        <source>The code page &quot;%1&quot; is not known to this system.</source>
        <translation>Este sistema no conoce la página de códigos «%1».</translation>
    </message>
    <message>
        <source>The code page &quot;%1&quot; is not a single-byte ANSI code page.</source>
        <translation>La página de códigos «%1» no es una página de códigos ANSI de un byte.</translation>
    </message>
</context>
<context>
    <name>DataFolderChoice</name>
    <message>
        <source>The data folder used last, %1, is no longer there.</source>
        <translation>La carpeta de datos utilizada la última vez, %1, ya no existe.</translation>
    </message>
    <message>
        <source>The data folder used last, %1, no longer holds the catalogue: the file %2 is missing.</source>
        <translation>La carpeta de datos utilizada la última vez, %1, ya no contiene el catálogo: falta el archivo %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be copied to %2: %3</source>
        <translation>No se puede copiar el archivo %1 en %2: %3</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>No se encontró el archivo de catálogo «%1» en la carpeta de datos.</translation>
    </message>
    <message>
        <source>The sample catalogue is not complete in %1.</source>
        <translation>El catálogo de ejemplo de %1 está incompleto.</translation>
    </message>
    <message>
        <source>Choose the folder of the catalogue</source>
        <translation>Seleccione la carpeta del catálogo</translation>
    </message>
    <message>
        <source>%1

Choose the folder that holds the catalogue files.</source>
        <translation>%1

Seleccione la carpeta que contiene los archivos del catálogo.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation of VANTORA.</source>
        <translation>Esta instalación de VANTORA no incluye ningún catálogo de ejemplo.</translation>
    </message>
    <message>
        <source>VANTORA could not start on the folder %1: %2</source>
        <translation>VANTORA no pudo iniciarse con la carpeta %1: %2</translation>
    </message>
</context>
<context>
    <name>DataSheets</name>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the file is protected by a password</source>
        <translation>el archivo está protegido con contraseña</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No item of this quote has a data sheet in the catalogue: the PDF holds the quote alone.</source>
        <translation>Ningún artículo de este presupuesto tiene ficha técnica en el catálogo: el PDF contiene solo el presupuesto.</translation>
    </message>
    <message>
        <source>The PDF holds the quote, then the data sheets checked here:</source>
        <translation>El PDF contiene el presupuesto y, a continuación, las fichas técnicas marcadas aquí:</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>No se ha guardado el presupuesto.

%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 was saved without these data sheets:</source>
        <translation>%1 se ha guardado sin estas fichas técnicas:</translation>
    </message>
    <message>
        <source>These data sheets are included although their maker&apos;s restrictions forbid putting them together with other documents; the file is for your own use:</source>
        <translation>Estas fichas técnicas se incluyen aunque su fabricante prohíbe unirlas a otros documentos; el archivo es solo para su propio uso:</translation>
    </message>
</context>
<context>
    <name>DescriptionEditor</name>
    <message>
        <source>This catalogue has no descriptions to translate.</source>
        <translation>Este catálogo no tiene descripciones que traducir.</translation>
    </message>
    <message>
        <source>%1

The lines of this block were not saved.</source>
        <translation>%1

No se han guardado las líneas de este bloque.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>FileSlots</name>
    <message>
        <source>%1

File: %2
Folder: %3</source>
        <translation>%1

Archivo: %2
Carpeta: %3</translation>
    </message>
    <message>
        <source>The program asked for an invalid file slot.</source>
        <translation>El programa ha pedido una posición de archivo no válida.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the data folder.</source>
        <translation>No se encontró el archivo de catálogo «%1» en la carpeta de datos.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir el archivo de catálogo «%1»: %2</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo de catálogo «%1»: %2</translation>
    </message>
    <message>
        <source>The program built a record of the wrong length for &quot;%1&quot;.</source>
        <translation>El programa ha generado un registro de longitud incorrecta para «%1».</translation>
    </message>
    <message>
        <source>The program wrote to a catalogue file that is not open.</source>
        <translation>El programa ha escrito en un archivo de catálogo que no está abierto.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: it is read-only.</source>
        <translation>No se puede escribir en el archivo de catálogo «%1»: es de solo lectura.</translation>
    </message>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;.</source>
        <translation>El registro %1 está más allá del final del archivo de catálogo «%2».</translation>
    </message>
    <message>
        <source>The file ended early.</source>
        <translation>El archivo termina antes de tiempo.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir en el archivo de catálogo «%1»: %2</translation>
    </message>
    <message>
        <source>%1
Record %2 may be damaged: it could not be put back.</source>
        <translation>%1
Es posible que el registro %2 esté dañado: no se ha podido restaurar.</translation>
    </message>
    <message>
        <source>%1
Records %2 to %3 may be damaged: they could not be put back.</source>
        <translation>%1
Es posible que los registros %2 a %3 estén dañados: no se han podido restaurar.</translation>
    </message>
    <message>
        <source>%1
Some of the records written before could not be put back.</source>
        <translation>%1
Algunos de los registros escritos antes no se han podido restaurar.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>The dealer information cannot be saved.

%1</source>
        <translation>No se pueden guardar los datos del distribuidor.

%1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>Correo electrónico: %1</translation>
    </message>
    <message>
        <source>Phone: %1 (toll free)</source>
        <translation>Teléfono: %1 (gratuito)</translation>
    </message>
    <message>
        <source>Phone: %1</source>
        <translation>Teléfono: %1</translation>
    </message>
    <message>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translation>Carpeta de datos: %1</translation>
    </message>
    <message>
        <source>The list prices cannot be switched.

%1</source>
        <translation>No se puede cambiar la visualización de los precios de lista.

%1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Data file Version: %1</source>
        <translation>Versión de los archivos de datos: %1</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Registro: %1</translation>
    </message>
</context>
<context>
    <name>LanguageFiles</name>
    <message>
        <source>Record %1 lies beyond the end of the catalogue file &quot;%2&quot;; nothing was written.</source>
        <translation>El registro %1 está más allá del final del archivo de catálogo «%2»; no se ha escrito nada.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its texts are shown, but nothing typed is stored.</source>
        <translation>No se puede escribir en el archivo de idioma «%1»: es de solo lectura. Sus textos se muestran, pero no se guarda nada de lo que se escriba.</translation>
    </message>
</context>
<context>
    <name>LanguageList</name>
    <message>
        <source>The language file &quot;%1&quot; was not found in the data folder; the working language stays as it was.</source>
        <translation>No se encontró el archivo de idioma «%1» en la carpeta de datos; el idioma de trabajo no cambia.</translation>
    </message>
    <message>
        <source>Every letter from B to Z is taken by a language, so no new language can be created. Nothing was changed.</source>
        <translation>Todas las letras de la B a la Z ya están asignadas a un idioma, por lo que no se puede crear un idioma nuevo. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1

No language was created.</source>
        <translation>%1

No se ha creado ningún idioma.</translation>
    </message>
    <message>
        <source>Enter new language name.</source>
        <translation>Introduzca el nombre del nuevo idioma.</translation>
    </message>
    <message>
        <source>Create New Language</source>
        <translation>Crear un idioma nuevo</translation>
    </message>
</context>
<context>
    <name>NewLanguage</name>
    <message>
        <source>The master file &quot;%1&quot; was not found in the data folder.</source>
        <translation>No se encontró el archivo maestro «%1» en la carpeta de datos.</translation>
    </message>
    <message>
        <source>The master file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo maestro «%1»: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be made in the data folder: %2</source>
        <translation>No se puede crear el archivo nuevo «%1» en la carpeta de datos: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el archivo nuevo «%1»: %2</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be opened: %2</source>
        <translation>No se puede abrir el archivo nuevo «%1»: %2</translation>
    </message>
    <message>
        <source>The master prompt file &quot;SGDEC1A.DAT&quot; has no record %1 for the language&apos;s name.</source>
        <translation>El archivo maestro de textos «SGDEC1A.DAT» no tiene el registro %1 para el nombre del idioma.</translation>
    </message>
    <message>
        <source>The language&apos;s name cannot be written into &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el nombre del idioma en «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; left from an earlier language cannot be replaced.</source>
        <translation>No se puede sustituir el archivo «%1» que quedó de un idioma anterior.</translation>
    </message>
    <message>
        <source>The new file &quot;%1&quot; cannot be put in place in the data folder.</source>
        <translation>No se puede colocar el archivo nuevo «%1» en la carpeta de datos.</translation>
    </message>
</context>
<context>
    <name>PagePrinters</name>
    <message>
        <source>Nothing was printed: no default printer is set up.</source>
        <translation>No se ha impreso nada: no hay ninguna impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>Nothing was printed: no room for the printout in the temporary folder.</source>
        <translation>No se ha impreso nada: no hay espacio para la impresión en la carpeta temporal.</translation>
    </message>
    <message>
        <source>Nothing was printed: the page for the printer %1 could not be prepared.</source>
        <translation>No se ha impreso nada: no se ha podido preparar la página para la impresora %1.</translation>
    </message>
    <message>
        <source>Nothing was printed: the printer %1 did not take the job (%2).</source>
        <translation>No se ha impreso nada: la impresora %1 no ha aceptado el trabajo (%2).</translation>
    </message>
    <message>
        <source>The page could not be written to %1: %2.</source>
        <translation>No se ha podido escribir la página en %1: %2.</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se ha podido dibujar la página</translation>
    </message>
</context>
<context>
    <name>PdfAssembly</name>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the document that comes first is not a whole PDF</source>
        <translation>el primer documento no es un PDF completo</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <source>the PDF cannot be made: %1</source>
        <translation>no se puede crear el PDF: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
</context>
<context>
    <name>PriceConversion</name>
    <message>
        <source>The list prices are hidden (Help, Prices). While they are hidden every price reads as zero and would be stored as &quot;NO STOCK&quot;, so the prices cannot be converted now. Show the list prices first.</source>
        <translation>Los precios de lista están ocultos (Ayuda, Precios). Mientras estén ocultos, cada precio se lee como cero y se guardaría como «NO STOCK», por lo que ahora no se pueden convertir los precios. Muestre primero los precios de lista.</translation>
    </message>
    <message>
        <source>This catalogue has no items, so there are no prices to convert.</source>
        <translation>Este catálogo no tiene artículos, así que no hay precios que convertir.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. Its prices cannot be converted.</source>
        <translation>No se puede escribir en el archivo de idioma «%1»: es de solo lectura. Sus precios no se pueden convertir.</translation>
    </message>
    <message>
        <source>%1

No price was changed.</source>
        <translation>%1

No se ha cambiado ningún precio.</translation>
    </message>
    <message>
        <source>%1

Some prices were changed before the failure.</source>
        <translation>%1

Antes del fallo ya se habían cambiado algunos precios.</translation>
    </message>
</context>
<context>
    <name>PriceImport</name>
    <message>
        <source>Part code not in the catalogue</source>
        <translation>Referencia que no está en el catálogo</translation>
    </message>
    <message>
        <source>Not in the price list</source>
        <translation>No está en la lista de precios</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Varios precios para un mismo artículo</translation>
    </message>
    <message>
        <source>Price cannot be read</source>
        <translation>Precio ilegible</translation>
    </message>
    <message>
        <source>Price does not fit the price field</source>
        <translation>El precio no cabe en el campo de precio</translation>
    </message>
    <message>
        <source>No price in the English master</source>
        <translation>Sin precio en el catálogo maestro en inglés</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>The English master&apos;s prices are never changed by an import. Choose the language whose prices the price list holds first.</source>
        <translation>Una importación nunca cambia los precios del catálogo maestro en inglés. Elija primero el idioma cuyos precios contiene la lista.</translation>
    </message>
    <message>
        <source>The list prices are hidden (Help, Prices). Show the list prices before importing a price list.</source>
        <translation>Los precios de lista están ocultos (Ayuda, Precios). Muestre los precios de lista antes de importar una lista de precios.</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Importar lista de precios</translation>
    </message>
    <message>
        <source>Price lists (*.csv *.txt);;All files (*)</source>
        <translation>Listas de precios (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer la lista de precios «%1»: %2</translation>
    </message>
    <message>
        <source>The price list &quot;%1&quot; is too large (%2 MB) to be a price list; the largest read is %3 MB.</source>
        <translation>El archivo «%1» es demasiado grande (%2 MB) para ser una lista de precios; como máximo se leen %3 MB.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a price list that can be read. %2</source>
        <translation>El archivo «%1» no es una lista de precios legible. %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>from zero</source>
        <translation>desde cero</translation>
    </message>
    <message>
        <source>%1%2 %</source>
        <translation>%1%2 %</translation>
    </message>
    <message>
        <source>double quotes</source>
        <translation>comillas dobles</translation>
    </message>
    <message>
        <source>single quotes</source>
        <translation>comillas simples</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>separator %1, quoting %2, encoding %3, decimal separator &quot;%4&quot;; part codes from %5, prices from %6</source>
        <translation>separador %1, comillas %2, codificación %3, separador decimal «%4»; referencias de %5, precios de %6</translation>
    </message>
    <message>
        <source>VANTORA price import</source>
        <translation>Importación de precios de VANTORA</translation>
    </message>
    <message>
        <source>Price list: %1</source>
        <translation>Lista de precios: %1</translation>
    </message>
    <message>
        <source>Language: %1, item file %2</source>
        <translation>Idioma: %1, archivo de artículos %2</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importado: %1</translation>
    </message>
    <message>
        <source>Read as: %1</source>
        <translation>Leído como: %1</translation>
    </message>
    <message numerus="yes">
        <source>Prices changed: %n</source>
        <translation>
            <numerusform>Precios cambiados: %n</numerusform>
            <numerusform>Precios cambiados: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message numerus="yes">
        <source>Prices the same as before: %n</source>
        <translation>
            <numerusform>Precios sin cambios: %n</numerusform>
            <numerusform>Precios sin cambios: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>no aceptado</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;: %3</source>
        <translation>línea %1: «%2»: %3</translation>
    </message>
    <message numerus="yes">
        <source>Prices not written: %n</source>
        <translation>
            <numerusform>Precios no escritos: %n</numerusform>
            <numerusform>Precios no escritos: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;</source>
        <translation>línea %1: «%2»</translation>
    </message>
    <message numerus="yes">
        <source>Part codes not in the catalogue: %n</source>
        <translation>
            <numerusform>Referencias que no están en el catálogo: %n</numerusform>
            <numerusform>Referencias que no están en el catálogo: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items not in the price list, whose prices stay: %n</source>
        <translation>
            <numerusform>Artículos que no están en la lista y conservan su precio: %n</numerusform>
            <numerusform>Artículos que no están en la lista y conservan su precio: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines without a part code: %n</source>
        <translation>
            <numerusform>Líneas sin referencia: %n</numerusform>
            <numerusform>Líneas sin referencia: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The prices before this import are kept in &quot;%1&quot;; Undo Last Import puts them back.</source>
        <translation>Los precios anteriores a esta importación se guardan en «%1»; «Deshacer la última importación» los repone.</translation>
    </message>
    <message>
        <source>The language file &quot;%1&quot; cannot be written: it is read-only. No price was changed.</source>
        <translation>No se puede escribir en el archivo de idioma «%1»: es de solo lectura. No se ha cambiado ningún precio.</translation>
    </message>
    <message>
        <source>No price was changed.</source>
        <translation>No se ha cambiado ningún precio.</translation>
    </message>
    <message>
        <source>No accepted price differs from the price the item holds: nothing was written.</source>
        <translation>Ningún precio aceptado difiere del precio actual del artículo: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>Price import %1 %2.txt</source>
        <translation>Importación de precios %1 %2.txt</translation>
    </message>
    <message>
        <source>Price import %1 %2 (%3).txt</source>
        <translation>Importación de precios %1 %2 (%3).txt</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir la copia de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el informe «%1»: %2</translation>
    </message>
    <message>
        <source>Some prices were changed before the failure.</source>
        <translation>Antes del fallo ya se habían cambiado algunos precios.</translation>
    </message>
    <message>
        <source>It is not a backup of a price import, or it is damaged.</source>
        <translation>No es una copia de seguridad de una importación de precios, o está dañada.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be used: %2</source>
        <translation>No se puede usar la copia de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>it belongs to another language.</source>
        <translation>pertenece a otro idioma.</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>artículo %1</translation>
    </message>
    <message>
        <source>Some prices were put back before the failure.</source>
        <translation>Antes del fallo ya se habían repuesto algunos precios.</translation>
    </message>
    <message>
        <source>No price was changed; the backup is kept.</source>
        <translation>No se ha cambiado ningún precio; se conserva la copia de seguridad.</translation>
    </message>
    <message numerus="yes">
        <source>The prices of the import of %1 are put back: %n item(s).</source>
        <translation>
            <numerusform>Se han repuesto los precios de la importación del %1: %n artículo.</numerusform>
            <numerusform>Se han repuesto los precios de la importación del %1: %n artículos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed since the import keep their price: %1.</source>
        <translation>
            <numerusform>%n artículo modificado desde la importación conserva su precio: %1.</numerusform>
            <numerusform>%n artículos modificados desde la importación conservan su precio: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change beyond ±30 %</source>
        <translation>Cambio de más de ±30 %</translation>
    </message>
</context>
<context>
    <name>PriceList</name>
    <message>
        <source>It holds zero bytes, as a spreadsheet&apos;s own file or a text in UTF-16 does. Save the price list as CSV (comma or semicolon separated values) and import that file.</source>
        <translation>Contiene bytes nulos, como el archivo propio de una hoja de cálculo o un texto en UTF-16. Guarde la lista de precios como CSV (valores separados por comas o por punto y coma) e importe ese archivo.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>No hay memoria suficiente para leerlo.</translation>
    </message>
    <message>
        <source>It cannot be read at line %1: %2</source>
        <translation>No se puede leer en la línea %1: %2</translation>
    </message>
    <message>
        <source>A quoted field is not closed: its quote has no partner up to the end of the file (the field begins on line %1).</source>
        <translation>Un campo entre comillas no está cerrado: su comilla no tiene pareja hasta el final del archivo (el campo empieza en la línea %1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>%1
The catalogue texts are read as Windows-1252.</source>
        <translation>%1
Los textos del catálogo se leen como Windows-1252.</translation>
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
        <translation>La guía empieza ahora con el registro de opción %1, %2; el presupuesto empieza con el registro de opción %3, %4.</translation>
    </message>
    <message>
        <source>Selection %1, %2 (choice record %3)</source>
        <translation>Selección %1, %2 (registro de opción %3)</translation>
    </message>
    <message>
        <source>%1: the selections now end before it, with code %2.</source>
        <translation>%1: las selecciones terminan ahora antes, con el código %2.</translation>
    </message>
    <message>
        <source>%1: the guide now stops before it.</source>
        <translation>%1: la guía se detiene ahora antes.</translation>
    </message>
    <message>
        <source>%1: the choice file now ends at record %2.</source>
        <translation>%1: el archivo de opciones termina ahora en el registro %2.</translation>
    </message>
    <message>
        <source>%1: question %2 no longer offers it.</source>
        <translation>%1: la pregunta %2 ya no la ofrece.</translation>
    </message>
    <message>
        <source>%1: the record now shows %2.</source>
        <translation>%1: el registro muestra ahora %2.</translation>
    </message>
    <message>
        <source>%1: it no longer leads to a further question.</source>
        <translation>%1: ya no lleva a otra pregunta.</translation>
    </message>
    <message>
        <source>%1: the selection history is full.</source>
        <translation>%1: el historial de selecciones está lleno.</translation>
    </message>
    <message>
        <source>The quote could not be saved.

File: %1
Reason: %2

Nothing was written; a file that was there stays as it was.</source>
        <translation>No se ha podido guardar el presupuesto.

Archivo: %1
Motivo: %2

No se ha escrito nada; el archivo que ya existía queda como estaba.</translation>
    </message>
    <message>
        <source>Save Quote</source>
        <translation>Guardar presupuesto</translation>
    </message>
    <message>
        <source>%1

cannot be opened as a quote: %2.

The quote on show stays as it was.</source>
        <translation>%1

no se puede abrir como presupuesto: %2.

El presupuesto en pantalla queda como estaba.</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Abrir presupuesto</translation>
    </message>
    <message>
        <source>The catalogue&apos;s data version is now %1; the quote was made on %2.</source>
        <translation>La versión de datos del catálogo es ahora %1; el presupuesto se hizo con la %2.</translation>
    </message>
    <message>
        <source>The quote was made in language %1; the working language is %2. Item texts were not compared, part codes were.</source>
        <translation>El presupuesto se hizo en el idioma %1; el idioma de trabajo es %2. Se han comparado las referencias, no los textos de los artículos.</translation>
    </message>
    <message>
        <source>Every selection was made again; the page shows today&apos;s prices.</source>
        <translation>Se han vuelto a hacer todas las selecciones; la página muestra los precios de hoy.</translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not, and the summary page was not laid out.</source>
        <translation>
            <numerusform>El presupuesto se ha abierto hasta donde todavía coincide: se ha vuelto a hacer %1 de su %n selección, las siguientes no, y la página de resumen no se ha preparado.</numerusform>
            <numerusform>El presupuesto se ha abierto hasta donde todavía coincide: se han vuelto a hacer %1 de sus %n selecciones, las siguientes no, y la página de resumen no se ha preparado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not.</source>
        <translation>
            <numerusform>El presupuesto se ha abierto hasta donde todavía coincide: se ha vuelto a hacer %1 de su %n selección, las siguientes no.</numerusform>
            <numerusform>El presupuesto se ha abierto hasta donde todavía coincide: se han vuelto a hacer %1 de sus %n selecciones, las siguientes no.</numerusform>
        </translation>
    </message>
    <message>
        <source>The catalogue has changed since %1 was saved:

%2

%3</source>
        <translation>El catálogo ha cambiado desde que se guardó %1:

%2

%3</translation>
    </message>
    <message numerus="yes">
        <source>The summary page now has %n priced lines; the quote had %1. The quantities were put back on the first %2.</source>
        <translation>
            <numerusform>La página de resumen tiene ahora %n línea con precio; el presupuesto tenía %1. Las cantidades se han repuesto en las %2 primeras.</numerusform>
            <numerusform>La página de resumen tiene ahora %n líneas con precio; el presupuesto tenía %1. Las cantidades se han repuesto en las %2 primeras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>The guide&apos;s start entry now reads %1; the quote saw %2.</source>
        <translation>La entrada inicial de la guía es ahora %1; el presupuesto tenía %2.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: the guide does not start where the quote started.</source>
        <translation>no se hizo para este catálogo: la guía no empieza donde empezaba el presupuesto.</translation>
    </message>
    <message>
        <source>was not made for this catalogue: none of its selections is offered as the quote saw it.</source>
        <translation>no se hizo para este catálogo: ninguna de sus selecciones se ofrece tal como la guardó el presupuesto.</translation>
    </message>
    <message>
        <source>%1

%2

%3

The quote on show stays as it was.</source>
        <translation>%1

%2

%3

El presupuesto en pantalla queda como estaba.</translation>
    </message>
    <message>
        <source>%1 (revised).%2</source>
        <comment>the name of a quote saved beside the one opened</comment>
        <translation>%1 (revisado).%2</translation>
    </message>
    <message>
        <source>Save changes to %1?

Some of the quote&apos;s selections could not be made again with this catalogue, and saving over %1 would lose them. Save asks for a new file.</source>
        <translation>¿Guardar los cambios en %1?

Algunas selecciones del presupuesto no se han podido volver a hacer con este catálogo, y guardar sobre %1 las perdería. Guardar pide un archivo nuevo.</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Guardar presupuesto como</translation>
    </message>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>Presupuestos de VANTORA (*.%1)</translation>
    </message>
</context>
<context>
    <name>QuoteFile</name>
    <message>
        <source>is not a whole number from %1 to %2</source>
        <translation>no es un número entero entre %1 y %2</translation>
    </message>
    <message>
        <source>is not a text</source>
        <translation>no es un texto</translation>
    </message>
    <message>
        <source>holds a broken character</source>
        <translation>contiene un carácter dañado</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot;</source>
        <translation>el campo «%1»</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is larger than a quote can be (%1 bytes)</source>
        <translation>el archivo es más grande de lo que puede ser un presupuesto (%1 bytes)</translation>
    </message>
    <message>
        <source>the file is not a quote, or it is damaged: its text is not complete JSON (%1 at character %2)</source>
        <translation>el archivo no es un presupuesto o está dañado: su texto no es JSON completo (%1 en el carácter %2)</translation>
    </message>
    <message>
        <source>the file is not a quote: it holds no JSON object</source>
        <translation>el archivo no es un presupuesto: no contiene ningún objeto JSON</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: its format is &quot;%1&quot;</source>
        <translation>el archivo no es un presupuesto de VANTORA: su formato es «%1»</translation>
    </message>
    <message>
        <source>the file is not a VANTORA quote: it names no format</source>
        <translation>el archivo no es un presupuesto de VANTORA: no indica ningún formato</translation>
    </message>
    <message>
        <source>the quote was saved by a newer VANTORA in format version %1; this VANTORA reads version %2</source>
        <translation>el presupuesto se guardó con una versión más reciente de VANTORA en el formato %1; esta versión lee el formato %2</translation>
    </message>
    <message>
        <source>is not a language letter from A to Z</source>
        <translation>no es una letra de idioma de la A a la Z</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>no es una lista</translation>
    </message>
    <message>
        <source>holds more than %1 entries</source>
        <translation>contiene más de %1 entradas</translation>
    </message>
    <message>
        <source>selection %1:</source>
        <translation>selección %1:</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>its start mark is not true or false</source>
        <translation>su marca de inicio no es true ni false</translation>
    </message>
    <message>
        <source>only the first selection can be the start entry</source>
        <translation>solo la primera selección puede ser la entrada inicial</translation>
    </message>
    <message>
        <source>is not a list of at most %1 quantities</source>
        <translation>no es una lista de como máximo %1 cantidades</translation>
    </message>
    <message>
        <source>quantity %1</source>
        <translation>la cantidad %1</translation>
    </message>
    <message>
        <source>holds a control character or a line break</source>
        <translation>contiene un carácter de control o un salto de línea</translation>
    </message>
    <message>
        <source>the quote</source>
        <translation>el presupuesto</translation>
    </message>
    <message>
        <source>the quote is damaged: %1 %2</source>
        <translation>el presupuesto está dañado: %1 %2</translation>
    </message>
    <message>
        <source>%1 holds the field &quot;%2&quot;, which quotes of format version %3 do not have; this VANTORA would lose it at the next save</source>
        <translation>%1 contiene el campo «%2», que los presupuestos del formato %3 no tienen; esta versión de VANTORA lo perdería al volver a guardar</translation>
    </message>
    <message>
        <source>selection %1</source>
        <translation>la selección %1</translation>
    </message>
    <message>
        <source>is not a date and time in UTC to the second (such as &quot;2026-03-04T05:06:07Z&quot;)</source>
        <translation>no es una fecha y hora UTC al segundo (como «2026-03-04T05:06:07Z»)</translation>
    </message>
    <message>
        <source>selection %1: its choice record</source>
        <translation>selección %1: su registro de opción</translation>
    </message>
    <message>
        <source>selection %1: its part code</source>
        <translation>selección %1: su referencia</translation>
    </message>
    <message>
        <source>selection %1: its item text</source>
        <translation>selección %1: su texto de artículo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the name is longer than the file system allows (%1 bytes; at most %2)</source>
        <translation>el nombre es más largo de lo que permite el sistema de archivos (%1 bytes; como máximo %2)</translation>
    </message>
</context>
<context>
    <name>QuoteMenu</name>
    <message>
        <source>VANTORA quotes (*.%1)</source>
        <translation>Presupuestos de VANTORA (*.%1)</translation>
    </message>
    <message>
        <source>Open Quote</source>
        <translation>Abrir presupuesto</translation>
    </message>
    <message>
        <source>The quote %1 is no longer there. It has been taken off the list of recent quotes.</source>
        <translation>El presupuesto %1 ya no existe. Se ha quitado de la lista de presupuestos recientes.</translation>
    </message>
    <message>
        <source>quote</source>
        <comment>the name Save Quote As proposes</comment>
        <translation>presupuesto</translation>
    </message>
    <message>
        <source>Save Quote As</source>
        <translation>Guardar presupuesto como</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1

The program goes on in the language with the letter %2.</source>
        <translation>%1

El programa continúa en el idioma con la letra %2.</translation>
    </message>
</context>
<context>
    <name>TextEditor</name>
    <message>
        <source>This catalogue has no headings to translate.</source>
        <translation>Este catálogo no tiene títulos que traducir.</translation>
    </message>
    <message>
        <source>This catalogue has no items to translate.</source>
        <translation>Este catálogo no tiene artículos que traducir.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The file cannot be used.</source>
        <translation>No se puede utilizar el archivo.</translation>
    </message>
    <message>
        <source>%1 was not checked: it cannot be read (%2).</source>
        <translation>No se ha comprobado %1: no se puede leer (%2).</translation>
    </message>
    <message>
        <source>%1 was not extended. %2</source>
        <translation>No se ha completado %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 was not extended: %2 holds %n records, not %3.</source>
        <translation>
            <numerusform>No se ha completado %1: %2 contiene %n registro, no %3.</numerusform>
            <numerusform>No se ha completado %1: %2 contiene %n registros, no %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not extended: it is read-only.</source>
        <translation>No se ha completado %1: es de solo lectura.</translation>
    </message>
    <message>
        <source>%1 was extended to record %2 only. %3</source>
        <translation>%1 solo se ha completado hasta el registro %2. %3</translation>
    </message>
    <message>
        <source>The update marker in %1 could not be cleared. %2</source>
        <translation>No se ha podido borrar la marca de actualización de %1. %2</translation>
    </message>
</context>
<context>
    <name>VantoraApp</name>
    <message>
        <source>%1

VANTORA cannot start without this file.</source>
        <translation>%1

VANTORA no puede iniciarse sin este archivo.</translation>
    </message>
</context>
<context>
    <name>vantora::FirstStartWindow</name>
    <message>
        <source>VANTORA works on a catalogue in a data folder. Choose the folder that holds your catalogue files, or take a copy of the sample catalogue for a first look.</source>
        <translation>VANTORA trabaja con un catálogo guardado en una carpeta de datos. Seleccione la carpeta que contiene sus archivos de catálogo, o haga una copia del catálogo de ejemplo para conocer el programa.</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>Seleccionar &amp;carpeta...</translation>
    </message>
    <message>
        <source>Copy the &amp;Sample</source>
        <translation>Copiar el &amp;ejemplo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The sample is copied into %1.</source>
        <translation>El ejemplo se copia en %1.</translation>
    </message>
    <message>
        <source>No sample catalogue came with this installation.</source>
        <translation>Esta instalación no incluye ningún catálogo de ejemplo.</translation>
    </message>
</context>
<context>
    <name>vantora::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Quote</source>
        <translation>&amp;Nuevo presupuesto</translation>
    </message>
    <message>
        <source>&amp;Open Quote…</source>
        <translation>&amp;Abrir presupuesto…</translation>
    </message>
    <message>
        <source>&amp;Save Quote</source>
        <translation>&amp;Guardar presupuesto</translation>
    </message>
    <message>
        <source>Save Quote &amp;As…</source>
        <translation>Guardar presupuesto &amp;como…</translation>
    </message>
    <message>
        <source>Recent Quotes</source>
        <translation>Presupuestos recientes</translation>
    </message>
    <message>
        <source>VANTORA INC.   /   Selection Guide</source>
        <translation>VANTORA INC.   /   Guía de selección</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>vantora::Maintenance</name>
    <message>
        <source>Can not edit ENGLISH</source>
        <translation>No se puede editar el INGLÉS</translation>
    </message>
</context>
<context>
    <name>vantora::MaintenanceWindow</name>
    <message>
        <source>Import Price List…</source>
        <translation>Importar lista de precios…</translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportDialog</name>
    <message>
        <source>%1 (detected)</source>
        <translation>%1 (detectado)</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Coma ,</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Punto y coma ;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Double quotes &quot;</source>
        <translation>Comillas dobles &quot;</translation>
    </message>
    <message>
        <source>Single quotes &apos;</source>
        <translation>Comillas simples &apos;</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>%1 (the catalogue&apos;s)</source>
        <translation>%1 (el del catálogo)</translation>
    </message>
    <message>
        <source>Point .</source>
        <translation>Punto .</translation>
    </message>
    <message>
        <source>All rows</source>
        <translation>Todas las filas</translation>
    </message>
    <message>
        <source>Prices to write</source>
        <translation>Precios que escribir</translation>
    </message>
    <message>
        <source>Part codes not in the catalogue</source>
        <translation>Referencias que no están en el catálogo</translation>
    </message>
    <message>
        <source>Items not in the price list</source>
        <translation>Artículos que no están en la lista de precios</translation>
    </message>
    <message>
        <source>Different prices for one item</source>
        <translation>Varios precios para un mismo artículo</translation>
    </message>
    <message>
        <source>Prices that cannot be read</source>
        <translation>Precios ilegibles</translation>
    </message>
    <message>
        <source>Prices that do not fit the price field</source>
        <translation>Precios que no caben en el campo de precio</translation>
    </message>
    <message>
        <source>Items without a price in the English master</source>
        <translation>Artículos sin precio en el catálogo maestro en inglés</translation>
    </message>
    <message>
        <source>Import Price List</source>
        <translation>Importar lista de precios</translation>
    </message>
    <message>
        <source>Price list:</source>
        <translation>Lista de precios:</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Separator:</source>
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Quoting:</source>
        <translation>Comillas:</translation>
    </message>
    <message>
        <source>Decimal separator:</source>
        <translation>Separador decimal:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Codificación:</translation>
    </message>
    <message>
        <source>The first line holds the column names</source>
        <translation>La primera línea contiene los nombres de las columnas</translation>
    </message>
    <message>
        <source>Part code column:</source>
        <translation>Columna de referencias:</translation>
    </message>
    <message>
        <source>Price column:</source>
        <translation>Columna de precios:</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Accept Shown</source>
        <translation>Aceptar las mostradas</translation>
    </message>
    <message>
        <source>Reject Shown</source>
        <translation>Rechazar las mostradas</translation>
    </message>
    <message>
        <source>Undo Last Import</source>
        <translation>Deshacer la última importación</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The first line holds the column names (detected: %1)</source>
        <translation>La primera línea contiene los nombres de las columnas (detectado: %1)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Choose the price list to import.</source>
        <translation>Elija la lista de precios que desea importar.</translation>
    </message>
    <message>
        <source>The prices are written; the report is beside the catalogue.</source>
        <translation>Los precios se han escrito; el informe está junto al catálogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n price(s) to write</source>
        <translation>
            <numerusform>%n precio que escribir</numerusform>
            <numerusform>%n precios que escribir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part code(s) not in the catalogue</source>
        <translation>
            <numerusform>%n referencia que no está en el catálogo</numerusform>
            <numerusform>%n referencias que no están en el catálogo</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes beyond ±30 %</source>
        <translation>Cambios de más de ±30 %</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) beyond ±30 %</source>
        <translation>
            <numerusform>%n cambio de más de ±30 %</numerusform>
            <numerusform>%n cambios de más de ±30 %</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportModel</name>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Part code</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Price now</source>
        <translation>Precio actual</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Precio nuevo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Avisos</translation>
    </message>
</context>
<context>
    <name>vantora::PrintMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation>Guardar como &amp;PDF…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>%1 %2.pdf</source>
        <comment>document name, date</comment>
        <translation>%1 %2.pdf</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>vantora::ProductDocuments</name>
    <message>
        <source>Acrobat Reader cannot be started: its program file is missing.

%1%2

The next request searches drive C: for it again.</source>
        <translation>No se puede iniciar Acrobat Reader: falta su archivo de programa.

%1%2

La próxima vez se volverá a buscar en la unidad C:.</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started: its program file cannot be run.

%1%2</source>
        <translation>No se puede iniciar Acrobat Reader: su archivo de programa no se puede ejecutar.

%1%2</translation>
    </message>
    <message>
        <source>The product document cannot be found:

%1

in the data folder %2</source>
        <translation>No se encuentra el documento del producto:

%1

en la carpeta de datos %2</translation>
    </message>
    <message>
        <source>Acrobat Reader cannot be started:

%1

%2</source>
        <translation>No se puede iniciar Acrobat Reader:

%1

%2</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

This path does not fit into the prompt file; the Reader is used until the program ends and looked for again at the next start.</source>
        <translation>Se ha encontrado Acrobat Reader en

%1

Esta ruta no cabe en el archivo de textos; el Reader se usará hasta que se cierre el programa y se volverá a buscar en el próximo inicio.</translation>
    </message>
    <message>
        <source>Acrobat Reader was found at

%1

but its place cannot be remembered:

%2</source>
        <translation>Se ha encontrado Acrobat Reader en

%1

pero no se puede guardar su ubicación:

%2</translation>
    </message>
    <message>
        <source>Loading Acrobat Reader</source>
        <translation>Cargando Acrobat Reader</translation>
    </message>
    <message>
        <source>Can NOT find Acrobat Reader</source>
        <translation>NO se encuentra Acrobat Reader</translation>
    </message>
    <message>
        <source>Finding Acrobat Reader</source>
        <translation>Buscando Acrobat Reader</translation>
    </message>
</context>
<context>
    <name>vantora::QuotePrintMenu</name>
    <message>
        <source>Quote</source>
        <comment>the print job and the name of the PDF file</comment>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>The quote was not printed.

It could not be sent to the printer %1.</source>
        <translation>No se ha impreso el presupuesto.

No se ha podido enviar a la impresora %1.</translation>
    </message>
    <message>
        <source>The quote was not saved.

%1</source>
        <translation>No se ha guardado el presupuesto.

%1</translation>
    </message>
    <message>
        <source>Save as PDF with &amp;Data Sheets…</source>
        <translation>Guardar como PDF con &amp;fichas técnicas…</translation>
    </message>
    <message>
        <source>Save as PDF with Data Sheets</source>
        <translation>Guardar como PDF con fichas técnicas</translation>
    </message>
    <message>
        <source>The quote was not saved.

Its page could not be drawn.</source>
        <translation>No se ha guardado el presupuesto.

No se ha podido dibujar su página.</translation>
    </message>
    <message>
        <source>The quote was not printed.

%1</source>
        <translation>No se ha impreso el presupuesto.

%1</translation>
    </message>
</context>
<context>
    <name>vantora::SummaryWindow</name>
    <message>
        <source>Customer reference</source>
        <translation>Referencia del cliente</translation>
    </message>
    <message>
        <source>The summary page was not printed.

%1</source>
        <translation>No se ha impreso la página de resumen.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>VANTORA INC.   /    Summary Page</source>
        <translation>VANTORA INC.   /    Página de resumen</translation>
    </message>
</context>
<context>
    <name>vantora::UpdateLogWindow</name>
    <message>
        <source>The update log was not printed.

%1</source>
        <translation>No se ha impreso el registro de actualización.

%1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
</TS>
