<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
