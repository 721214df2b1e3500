<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PriceImport</name>
    <message numerus="yes">
        <source>Prices changed: %n</source>
        <translation>
            <numerusform>Prices changed: %n</numerusform>
            <numerusform>Prices changed: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Prices the same as before: %n</source>
        <translation>
            <numerusform>Prices the same as before: %n</numerusform>
            <numerusform>Prices the same as before: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Prices not written: %n</source>
        <translation>
            <numerusform>Prices not written: %n</numerusform>
            <numerusform>Prices not written: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Part codes not in the catalogue: %n</source>
        <translation>
            <numerusform>Part codes not in the catalogue: %n</numerusform>
            <numerusform>Part codes not in the catalogue: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Items not in the price list, whose prices stay: %n</source>
        <translation>
            <numerusform>Items not in the price list, whose prices stay: %n</numerusform>
            <numerusform>Items not in the price list, whose prices stay: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lines without a part code: %n</source>
        <translation>
            <numerusform>Lines without a part code: %n</numerusform>
            <numerusform>Lines without a part code: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The prices of the import of %1 are put back: %n item(s).</source>
        <translation>
            <numerusform>The prices of the import of %1 are put back: %n item.</numerusform>
            <numerusform>The prices of the import of %1 are put back: %n items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed since the import keep their price: %1.</source>
        <translation>
            <numerusform>%n item changed since the import keeps its price: %1.</numerusform>
            <numerusform>%n items changed since the import keep their price: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuoteDocument</name>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not, and the summary page was not laid out.</source>
        <translation>
            <numerusform>The quote was opened as far as it still matches: %1 of its %n selection was made again, the ones after it were not, and the summary page was not laid out.</numerusform>
            <numerusform>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not, and the summary page was not laid out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not.</source>
        <translation>
            <numerusform>The quote was opened as far as it still matches: %1 of its %n selection was made again, the ones after it were not.</numerusform>
            <numerusform>The quote was opened as far as it still matches: %1 of its %n selections were made again, the ones after them were not.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The summary page now has %n priced lines; the quote had %1. The quantities were put back on the first %2.</source>
        <translation>
            <numerusform>The summary page now has %n priced line; the quote had %1. The quantities were put back on the first %2.</numerusform>
            <numerusform>The summary page now has %n priced lines; the quote had %1. The quantities were put back on the first %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message numerus="yes">
        <source>%1 was not extended: %2 holds %n records, not %3.</source>
        <translation>
            <numerusform>%1 was not extended: %2 holds %n record, not %3.</numerusform>
            <numerusform>%1 was not extended: %2 holds %n records, not %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantora::PriceImportDialog</name>
    <message numerus="yes">
        <source>%n price(s) to write</source>
        <translation>
            <numerusform>%n price to write</numerusform>
            <numerusform>%n prices to write</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part code(s) not in the catalogue</source>
        <translation>
            <numerusform>%n part code not in the catalogue</numerusform>
            <numerusform>%n part codes not in the catalogue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) beyond ±30 %</source>
        <translation>
            <numerusform>%n change beyond ±30 %</numerusform>
            <numerusform>%n changes beyond ±30 %</numerusform>
        </translation>
    </message>
</context>
</TS>
