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
    <name>hw::UndoLastRun</name>
    <message numerus="yes">
        <source>Files whose content it kept: %n. Undoing it brings that content back, your changes included.</source>
        <translation>
            <numerusform>Files whose content it kept: %n. Undoing it brings that content back, your changes included.</numerusform>
            <numerusform>Files whose content it kept: %n. Undoing it brings that content back, your changes included.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files written: %n.</source>
        <translation>
            <numerusform>Files written: %n.</numerusform>
            <numerusform>Files written: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Name pairs bound: %n.</source>
        <translation>
            <numerusform>Name pairs bound: %n.</numerusform>
            <numerusform>Name pairs bound: %n.</numerusform>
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
