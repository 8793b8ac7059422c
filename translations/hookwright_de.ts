<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>hw::LicenceWindow</name>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>hw::LogView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;All</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Log...</source>
        <translation>Protokoll &amp;speichern...</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Overwrite the file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>The log could not be saved.</source>
        <translation>Das Protokoll konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>hw::MainWindow</name>
    <message>
        <source>Common Files</source>
        <translation>Gemeinsame Dateien</translation>
    </message>
    <message>
        <source>Common (*.pb*)</source>
        <translation>Gemeinsame Dateien (*.pb*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent Projects</source>
        <translation>&amp;Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Aktion</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Save the current project?</source>
        <translation>Aktuelles Projekt speichern?</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Project (*.pbm)</source>
        <translation>Projekt (*.pbm)</translation>
    </message>
    <message>
        <source>%1 is not a project file</source>
        <translation>%1 ist keine Projektdatei</translation>
    </message>
    <message>
        <source>%1 does not exist. A new project starts under this name; saving it creates the file.</source>
        <translation>%1 existiert nicht. Ein neues Projekt beginnt unter diesem Namen; beim Speichern wird die Datei angelegt.</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Overwrite the file?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>Drop Files</source>
        <translation>Dateien ablegen</translation>
    </message>
    <message>
        <source>Only PureBasic sources (*.pb*) and project files can be dropped here. Left out:</source>
        <translation>Hier können nur PureBasic-Quelltexte (*.pb*) und Projektdateien abgelegt werden. Nicht übernommen:</translation>
    </message>
    <message>
        <source>The run stopped at the error above.</source>
        <translation>Der Lauf wurde beim Fehler oben abgebrochen.</translation>
    </message>
    <message>
        <source>The run did not start: another run is working on this project.</source>
        <translation>Der Lauf hat nicht begonnen: Ein anderer Lauf arbeitet an diesem Projekt.</translation>
    </message>
    <message>
        <source>The run stopped because the binding was cancelled.</source>
        <translation>Der Lauf wurde abgebrochen, weil das Zuordnen abgebrochen wurde.</translation>
    </message>
    <message>
        <source>The run stopped because the project was not saved under a name.</source>
        <translation>Der Lauf wurde abgebrochen, weil das Projekt nicht unter einem Namen gespeichert wurde.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>A generation run is active.</source>
        <translation>Ein Generierungslauf ist aktiv.</translation>
    </message>
    <message>
        <source>Project &amp;New	Ctrl-N</source>
        <translation>Projekt &amp;neu	Strg-N</translation>
    </message>
    <message>
        <source>Project New</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Project &amp;Load	Ctrl-L</source>
        <translation>Projekt &amp;laden	Strg-L</translation>
    </message>
    <message>
        <source>Project Load</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Project &amp;Save	Ctrl-S</source>
        <translation>Projekt &amp;speichern	Strg-S</translation>
    </message>
    <message>
        <source>Project Save</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Project Save &amp;As</source>
        <translation>Projekt speichern &amp;unter</translation>
    </message>
    <message>
        <source>User&amp;Gadget</source>
        <translation>User&amp;Gadget</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Common &amp;Add</source>
        <translation>Datei &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add common files</source>
        <translation>Gemeinsame Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Common &amp;Delete</source>
        <translation>Datei &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove the selected common file</source>
        <translation>Die gewählte Datei entfernen</translation>
    </message>
    <message>
        <source>Common &amp;First File</source>
        <translation>Datei als &amp;erste</translation>
    </message>
    <message>
        <source>Make the selected common file the first</source>
        <translation>Die gewählte Datei an die erste Stelle setzen</translation>
    </message>
    <message>
        <source>&amp;Start Generate	F5</source>
        <translation>Generierung &amp;starten	F5</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Licence</source>
        <translation>&amp;Lizenz</translation>
    </message>
    <message>
        <source>&amp;Undo Last Run</source>
        <translation>Letzten Lauf &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Last Run</source>
        <translation>Letzten Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: only one project opens at a time</source>
        <translation>%1: Es kann nur ein Projekt auf einmal geöffnet werden</translation>
    </message>
</context>
<context>
    <name>hw::OptionsWindow</name>
    <message>
        <source>First window as parent window</source>
        <translation>Erstes Fenster als Elternfenster</translation>
    </message>
    <message>
        <source>Automatic window position</source>
        <translation>Automatische Fensterposition</translation>
    </message>
    <message>
        <source>Multi-language</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>Include images</source>
        <translation>Bilder einbinden</translation>
    </message>
    <message>
        <source>ImageGadget without image</source>
        <translation>ImageGadget ohne Bild</translation>
    </message>
    <message>
        <source>File format UTF-8</source>
        <translation>Dateiformat UTF-8</translation>
    </message>
    <message>
        <source>macOS menu events</source>
        <translation>macOS-Menüereignisse</translation>
    </message>
    <message>
        <source>Start Generate</source>
        <translation>Generierung starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Review changes before writing</source>
        <translation>Änderungen vor dem Schreiben prüfen</translation>
    </message>
</context>
<context>
    <name>hw::ReviewFlow</name>
    <message>
        <source> -&gt; No file would change: nothing to review.</source>
        <translation> -&gt; Keine Datei würde sich ändern: nichts zu prüfen.</translation>
    </message>
    <message>
        <source> -&gt; Review cancelled: nothing written.</source>
        <translation> -&gt; Prüfung abgebrochen: nichts geschrieben.</translation>
    </message>
    <message>
        <source> -&gt; A file changed after the review: running again for a new review.</source>
        <translation> -&gt; Eine Datei wurde nach der Prüfung geändert: neuer Lauf für eine neue Prüfung.</translation>
    </message>
    <message>
        <source>The changes were not written: another run is working on this project.</source>
        <translation>Die Änderungen wurden nicht geschrieben: ein anderer Lauf arbeitet an diesem Projekt.</translation>
    </message>
    <message>
        <source>The changes were not written: the run stopped at the error above.</source>
        <translation>Die Änderungen wurden nicht geschrieben: der Lauf endete beim Fehler oben.</translation>
    </message>
</context>
<context>
    <name>hw::ReviewWindow</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Änderungen prüfen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Old name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>No names were bound in this run.</source>
        <translation>In diesem Lauf wurden keine Namen gebunden.</translation>
    </message>
    <message>
        <source>The run gave no notes or warnings.</source>
        <translation>Der Lauf gab keine Hinweise oder Warnungen.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Bound names</source>
        <translation>Gebundene Namen</translation>
    </message>
    <message>
        <source>Notes and warnings</source>
        <translation>Hinweise und Warnungen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing is written until you apply. Apply writes exactly these files.</source>
        <translation>Nichts wird geschrieben, bevor Sie anwenden. Anwenden schreibt genau diese Dateien.</translation>
    </message>
    <message>
        <source>This file would not change: it is not written.</source>
        <translation>Diese Datei würde sich nicht ändern: sie wird nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>hw::RunLogLines</name>
    <message>
        <source>Bound %1 %2 → %3</source>
        <translation>Gebunden: %1 %2 → %3</translation>
    </message>
    <message>
        <source> -&gt; Project file saved: %1</source>
        <translation> -&gt; Projektdatei gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>hw::UndoLastRun</name>
    <message>
        <source>Undo Last Run</source>
        <translation>Letzten Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>There is no run to undo.</source>
        <translation>Es gibt keinen Lauf, der rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Files whose content it kept: %n. Undoing it brings that content back, your changes included.</source>
        <translation>
            <numerusform>Datei, deren Inhalt es aufbewahrt hat: %n. Rückgängig machen bringt diesen Inhalt zurück, Ihre Änderungen eingeschlossen.</numerusform>
            <numerusform>Dateien, deren Inhalt es aufbewahrt hat: %n. Rückgängig machen bringt diesen Inhalt zurück, Ihre Änderungen eingeschlossen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Files written: %n.</source>
        <translation>
            <numerusform>Geschriebene Datei: %n.</numerusform>
            <numerusform>Geschriebene Dateien: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Name pairs bound: %n.</source>
        <translation>
            <numerusform>Gebundenes Namenspaar: %n.</numerusform>
            <numerusform>Gebundene Namenspaare: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>These files get back what they held before it:</source>
        <translation>Diese Dateien erhalten ihren Inhalt von davor zurück:</translation>
    </message>
    <message>
        <source>The project is read again from its file; unsaved changes are lost.</source>
        <translation>Das Projekt wird neu aus seiner Datei gelesen; nicht gespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Undo the forced undo of %1?</source>
        <translation>Das erzwungene Rückgängigmachen vom %1 rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo the run of %1?</source>
        <translation>Den Lauf vom %1 rückgängig machen?</translation>
    </message>
    <message>
        <source>These files were changed after the forced undo of %1: %2.</source>
        <translation>Diese Dateien wurden nach dem erzwungenen Rückgängigmachen vom %1 geändert: %2.</translation>
    </message>
    <message>
        <source>These files were changed after the run of %1: %2.</source>
        <translation>Diese Dateien wurden nach dem Lauf vom %1 geändert: %2.</translation>
    </message>
    <message>
        <source>Undoing anyway replaces your changes, but keeps a copy of them in the run history: Undo Last Run again brings them back.</source>
        <translation>Trotzdem rückgängig machen ersetzt Ihre Änderungen, bewahrt aber eine Kopie davon im Verlauf der Läufe auf: Erneutes „Letzten Lauf rückgängig machen“ bringt sie zurück.</translation>
    </message>
    <message>
        <source>&amp;Keep My Changes</source>
        <translation>Meine Änderungen &amp;behalten</translation>
    </message>
    <message>
        <source>Undo and &amp;Discard My Changes</source>
        <translation>Rückgängig machen und Änderungen &amp;verwerfen</translation>
    </message>
</context>
<context>
    <name>hw::UserGadgetDialog</name>
    <message>
        <source>UserGadget</source>
        <translation>UserGadget</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit Gadget</source>
        <translation>Gadget bearbeiten</translation>
    </message>
    <message>
        <source>Add Gadget</source>
        <translation>Gadget hinzufügen</translation>
    </message>
    <message>
        <source>Save UserGadget</source>
        <translation>UserGadget speichern</translation>
    </message>
</context>
<context>
    <name>hw::WatchFlow</name>
    <message>
        <source>&amp;Watch Forms</source>
        <translation>Formulare &amp;überwachen</translation>
    </message>
    <message>
        <source>Run again whenever a form or the project file is saved</source>
        <translation>Erneut ausführen, sobald ein Formular oder die Projektdatei gespeichert wird</translation>
    </message>
    <message numerus="yes">
        <source>Watch Forms is on: %n file(s) watched.</source>
        <translation>
            <numerusform>Formulare überwachen ist an: %n Datei wird überwacht.</numerusform>
            <numerusform>Formulare überwachen ist an: %n Dateien werden überwacht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Watch Forms is off.</source>
        <translation>Formulare überwachen ist aus.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Binding needed: the run waits until this window is activated.</source>
        <translation>Zuordnung nötig: der Lauf wartet, bis dieses Fenster aktiviert wird.</translation>
    </message>
    <message>
        <source>(binding needed)</source>
        <translation>(Zuordnung nötig)</translation>
    </message>
    <message>
        <source>Watch Forms</source>
        <translation>Formulare überwachen</translation>
    </message>
    <message>
        <source>Review waiting: it opens when you switch back to Hookwright.</source>
        <translation>Prüfung wartet: sie öffnet sich, wenn Sie zu Hookwright zurückwechseln.</translation>
    </message>
    <message>
        <source>(review waiting)</source>
        <translation>(Prüfung wartet)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>UserGadget</source>
        <translation>UserGadget</translation>
    </message>
    <message>
        <source>The user gadget list %1 cannot be opened.</source>
        <translation>Die UserGadget-Liste %1 kann nicht geöffnet werden.</translation>
    </message>
</context>
</TS>
