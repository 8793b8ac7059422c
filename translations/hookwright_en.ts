<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>hw::BindingDialog</name>
    <message numerus="yes">
        <source>%n old names stay unbound: their handlers stay in the event files and are noted in the log. Continue?</source>
        <translation>
            <numerusform>%n old name stays unbound: its handler stays in the event files and is noted in the log. Continue?</numerusform>
            <numerusform>%n old names stay unbound: their handlers stay in the event files and are noted in the log. Continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hw::WatchFlow</name>
    <message numerus="yes">
        <source>Watch Forms is on: %n files watched.</source>
        <translation>
            <numerusform>Watch Forms is on: %n file watched.</numerusform>
            <numerusform>Watch Forms is on: %n files watched.</numerusform>
        </translation>
    </message>
</context>
</TS>
