<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>hw::BindingDialog</name>
    <message>
        <source>Bind Renamed Names</source>
        <translation>Umbenannte Namen binden</translation>
    </message>
    <message>
        <source>These windows are gone from the forms. Bind each to the window it became: its menus, toolbars and gadgets follow it, and their names come next if any are still missing.</source>
        <translation>Diese Fenster fehlen in den Formularen. Binden Sie jedes an das Fenster, das daraus wurde: Seine Menüs, Werkzeugleisten und Gadgets folgen ihm, und deren Namen kommen danach, falls noch welche fehlen.</translation>
    </message>
    <message>
        <source>These names are gone from the forms. Bind each to the name it became, so your code follows it.</source>
        <translation>Diese Namen fehlen in den Formularen. Binden Sie jeden an den Namen, der daraus wurde, damit Ihr Code ihm folgt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Looks like</source>
        <translation>Sieht aus wie</translation>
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
        <source>&amp;Old names (gone from the forms)</source>
        <translation>&amp;Alte Namen (fehlen in den Formularen)</translation>
    </message>
    <message>
        <source>&amp;New names</source>
        <translation>&amp;Neue Namen</translation>
    </message>
    <message>
        <source>&amp;Pairs to bind</source>
        <translation>&amp;Zu bindende Paare</translation>
    </message>
    <message>
        <source>&amp;Bind</source>
        <translation>&amp;Binden</translation>
    </message>
    <message>
        <source>&amp;Release</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Binds the selected old and new name (Enter)</source>
        <translation>Bindet den gewählten alten und neuen Namen (Eingabe)</translation>
    </message>
    <message>
        <source>Releases the selected pair (Delete)</source>
        <translation>Löst das gewählte Paar (Entf)</translation>
    </message>
    <message>
        <source>Goes on with the pairs bound (Ctrl+Enter)</source>
        <translation>Fährt mit den gebundenen Paaren fort (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Stops the run; nothing is written (Esc)</source>
        <translation>Bricht den Lauf ab; nichts wird geschrieben (Esc)</translation>
    </message>
    <message>
        <source>Suggested pairs are in italics; Release undoes one.</source>
        <translation>Vorgeschlagene Paare stehen kursiv; Lösen nimmt eines zurück.</translation>
    </message>
    <message>
        <source>Suggested: same kind and window, and nothing else fits as well</source>
        <translation>Vorgeschlagen: gleiche Art und gleiches Fenster, und nichts anderes passt so gut</translation>
    </message>
    <message>
        <source>Select an old name and a new name to bind.</source>
        <translation>Wählen Sie einen alten und einen neuen Namen zum Binden.</translation>
    </message>
    <message>
        <source>A %1 can only be bound to a %1.</source>
        <translation>Nur Namen derselben Art lassen sich binden: %1 an %1.</translation>
    </message>
    <message>
        <source>Select a pair to release.</source>
        <translation>Wählen Sie ein Paar zum Lösen.</translation>
    </message>
    <message>
        <source>Unbound Names</source>
        <translation>Nicht gebundene Namen</translation>
    </message>
    <message numerus="yes">
        <source>%n old names stay unbound: their handlers stay in the event files and are noted in the log. Continue?</source>
        <translation>
            <numerusform>%n alter Name bleibt ungebunden: Sein Handler bleibt in den Ereignisdateien und wird im Protokoll vermerkt. Fortfahren?</numerusform>
            <numerusform>%n alte Namen bleiben ungebunden: Ihre Handler bleiben in den Ereignisdateien und werden im Protokoll vermerkt. Fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Leave Unbound</source>
        <translation>&amp;Ungebunden lassen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Window: %1</source>
        <translation>Fenster: %1</translation>
    </message>
    <message>
        <source>Looks like: %1</source>
        <translation>Sieht aus wie: %1</translation>
    </message>
</context>
<context>
    <name>hw::BindingPictures</name>
    <message>
        <source>As it was</source>
        <translation>Wie es war</translation>
    </message>
    <message>
        <source>As it is</source>
        <translation>Wie es ist</translation>
    </message>
    <message>
        <source>Select a name to see where it sits.</source>
        <translation>Wählen Sie einen Namen, um zu sehen, wo er sitzt.</translation>
    </message>
    <message>
        <source>No form of that run is kept, so its windows cannot be shown.</source>
        <translation>Von diesem Lauf ist kein Formular aufbewahrt, seine Fenster können nicht gezeigt werden.</translation>
    </message>
    <message>
        <source>The window of %1 is not in the forms.</source>
        <translation>Das Fenster von %1 ist nicht in den Formularen.</translation>
    </message>
</context>
<context>
    <name>hw::FileOpener</name>
    <message>
        <source>No program is set up to open %1.</source>
        <translation>Kein Programm ist zum Öffnen von %1 eingerichtet.</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; did not start for %2.</source>
        <translation>Der Befehl „%1“ ließ sich für %2 nicht starten.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Set your editor under &quot;Open handlers with&quot; in the Start Generate window (Action &gt; Start Generate): %f stands for the file, %l for the line, for example: kate --line %l %f</source>
        <translation>Tragen Sie Ihren Editor unter „Handler öffnen mit“ im Fenster Generierung starten ein (Aktion &gt; Generierung starten): %f steht für die Datei, %l für die Zeile, zum Beispiel: kate --line %l %f</translation>
    </message>
</context>
<context>
    <name>hw::FormChangesPage</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Renamed (old → new)</source>
        <translation>Umbenannt (alt → neu)</translation>
    </message>
    <message>
        <source>Gone (where it was)</source>
        <translation>Entfernt (wo es war)</translation>
    </message>
    <message>
        <source>The forms of this run open no window.</source>
        <translation>Die Formulare dieses Laufs öffnen kein Fenster.</translation>
    </message>
    <message>
        <source>No earlier run is kept in the run history, so the old places are not known. The windows as this run reads them:</source>
        <translation>Der Verlauf hält keinen früheren Lauf, daher sind die alten Plätze nicht bekannt. Die Fenster, wie dieser Lauf sie liest:</translation>
    </message>
    <message>
        <source>The run changes no object of any window.</source>
        <translation>Der Lauf ändert kein Objekt eines Fensters.</translation>
    </message>
    <message>
        <source>Also gone: %1</source>
        <translation>Ebenfalls entfernt: %1</translation>
    </message>
</context>
<context>
    <name>hw::FormPictureWidget</name>
    <message>
        <source>%1 (#PB_Any variable)</source>
        <translation>%1 (#PB_Any-Variable)</translation>
    </message>
    <message>
        <source>Tab %1 of the panel: click to show it</source>
        <translation>Reiter %1 des Panels: Klicken zeigt ihn</translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation>Text: %1</translation>
    </message>
    <message>
        <source>No handler</source>
        <translation>Keine Ereignisprozedur</translation>
    </message>
    <message>
        <source>Handler: %1</source>
        <translation>Ereignisprozedur: %1</translation>
    </message>
</context>
<context>
    <name>hw::FormView</name>
    <message>
        <source>Select a common file to see its windows.</source>
        <translation>Eine gemeinsame Datei auswählen, um ihre Fenster zu sehen.</translation>
    </message>
    <message>
        <source>The windows of %1 cannot be shown:
%2</source>
        <translation>Die Fenster von %1 können nicht gezeigt werden:
%2</translation>
    </message>
    <message>
        <source>%1 opens no window.</source>
        <translation>%1 öffnet kein Fenster.</translation>
    </message>
    <message>
        <source>%1() opened: %2 line %3</source>
        <translation>%1() geöffnet: %2 Zeile %3</translation>
    </message>
    <message>
        <source>%1 has no handler.</source>
        <translation>%1 hat keine Ereignisprozedur.</translation>
    </message>
    <message>
        <source>%1() is not in the event files: generate the project first.</source>
        <translation>%1() steht nicht in den Ereignisdateien: zuerst das Projekt generieren.</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>hw::InfoBox</name>
    <message>
        <source>Documentation: README.md, docs/desktop.md (the desktop application) and docs/command-line.md (the command line) of the Hookwright sources.</source>
        <translation>Dokumentation: README.md, docs/desktop.md (das Desktop-Programm) und docs/command-line.md (die Kommandozeile) der Hookwright-Quellen.</translation>
    </message>
    <message>
        <source>Documentation:</source>
        <translation>Dokumentation:</translation>
    </message>
    <message>
        <source>README</source>
        <translation>README</translation>
    </message>
    <message>
        <source>The desktop application</source>
        <translation>Das Desktop-Programm</translation>
    </message>
    <message>
        <source>The command line</source>
        <translation>Die Kommandozeile</translation>
    </message>
    <message>
        <source>Manual pages: man hookwright, man hookwright-cli</source>
        <translation>Handbuchseiten: man hookwright, man hookwright-cli</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>hw::KindName</name>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>MenuBar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>MenuItem</source>
        <translation>Menüeintrag</translation>
    </message>
    <message>
        <source>StatusBar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Gadget</source>
        <translation>Gadget</translation>
    </message>
</context>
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
        <source>Project New</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Project Load</source>
        <translation>Projekt laden</translation>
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
    <message>
        <source>No forms yet. Add the project&apos;s forms with Action &gt; Common Add or drop them here, or open a project with File &gt; Project Load.</source>
        <translation>Noch keine Formulare. Fügen Sie die Formulare des Projekts mit Aktion &gt; Datei hinzufügen hinzu oder ziehen Sie sie hierher, oder öffnen Sie ein Projekt mit Datei &gt; Projekt laden.</translation>
    </message>
    <message>
        <source>Errorcode: 1</source>
        <translation>Fehlercode: 1</translation>
    </message>
    <message>
        <source>The project&apos;s folder %1 is gone (moved, renamed or deleted): nothing can be generated. Open the project where it is now.</source>
        <translation>Der Ordner %1 des Projekts ist nicht mehr da (verschoben, umbenannt oder gelöscht): Es kann nichts generiert werden. Öffnen Sie das Projekt dort, wo es jetzt liegt.</translation>
    </message>
    <message>
        <source>The project %1 is not there any more: it was moved, renamed or deleted.</source>
        <translation>Das Projekt %1 ist nicht mehr da: Es wurde verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>&amp;Remove from Recent Projects</source>
        <translation>Aus den zuletzt geöffneten Projekten &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep in the List</source>
        <translation>In der Liste &amp;behalten</translation>
    </message>
    <message>
        <source>%1 is a form, not a project. Open its project %2?</source>
        <translation>%1 ist ein Formular, kein Projekt. Sein Projekt %2 öffnen?</translation>
    </message>
    <message>
        <source>%1 is a form, not a project, and %2 beside it is not a project file either.</source>
        <translation>%1 ist ein Formular, kein Projekt, und %2 daneben ist auch keine Projektdatei.</translation>
    </message>
    <message>
        <source>Create a project for %1?</source>
        <translation>Ein Projekt für %1 anlegen?</translation>
    </message>
    <message>
        <source>%1 is a form, not a project. The project file %2 is made beside it, holding this form, and opens.</source>
        <translation>%1 ist ein Formular, kein Projekt. Daneben wird die Projektdatei %2 mit diesem Formular angelegt und geöffnet.</translation>
    </message>
    <message>
        <source>Project &amp;New</source>
        <translation>Projekt &amp;neu</translation>
    </message>
    <message>
        <source>Project &amp;Load</source>
        <translation>Projekt &amp;laden</translation>
    </message>
    <message>
        <source>Project &amp;Save</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Start Generate</source>
        <translation>Generierung &amp;starten</translation>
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
    <message>
        <source>Every other window gets the first window as its parent window.</source>
        <translation>Jedes weitere Fenster erhält das erste Fenster als Elternfenster.</translation>
    </message>
    <message>
        <source>The x and y of every OpenWindow become #PB_Ignore: the system places the windows.</source>
        <translation>x und y jedes OpenWindow werden #PB_Ignore: Das System platziert die Fenster.</translation>
    </message>
    <message>
        <source>The texts of the forms go through MyLanguage(&quot;...&quot;); LoadLanguage.pb and its Catalog are written.</source>
        <translation>Die Texte der Formulare laufen über MyLanguage(&quot;...&quot;); LoadLanguage.pb und sein Catalog werden geschrieben.</translation>
    </message>
    <message>
        <source>Images are compiled into the program (IncludeBinary, CatchImage) instead of being loaded from their files when it runs.</source>
        <translation>Bilder werden in das Programm kompiliert (IncludeBinary, CatchImage), statt zur Laufzeit aus ihren Dateien geladen zu werden.</translation>
    </message>
    <message>
        <source>Every ImageGadget and ButtonImageGadget is created without its image (0).</source>
        <translation>Jedes ImageGadget und ButtonImageGadget wird ohne sein Bild (0) erzeugt.</translation>
    </message>
    <message>
        <source>Files are written as UTF-8 with a byte-order mark; when off, as 8-bit text wherever their characters allow it.</source>
        <translation>Dateien werden als UTF-8 mit Byte-Order-Mark geschrieben; ausgeschaltet als 8-Bit-Text, wo ihre Zeichen es erlauben.</translation>
    </message>
    <message>
        <source>On macOS the application menu&apos;s About, Preferences and Quit call EventMenu_MacAbout(), EventMenu_MacPreferences() and EventMenu_MacQuit().</source>
        <translation>Unter macOS rufen Über, Einstellungen und Beenden des Programmmenüs EventMenu_MacAbout(), EventMenu_MacPreferences() und EventMenu_MacQuit() auf.</translation>
    </message>
    <message>
        <source>Shows what the run would write, with the differences, before anything is written; Apply writes it, Cancel writes nothing.</source>
        <translation>Zeigt, was der Lauf schreiben würde, mit den Unterschieden, bevor etwas geschrieben wird; Übernehmen schreibt es, Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>the desktop&apos;s program for the file</source>
        <translation>das Programm des Desktops für die Datei</translation>
    </message>
    <message>
        <source>The command that opens a file you double-click in the log: %f stands for the file, %l for the line (for example: kate --line %l %f). Empty: the desktop&apos;s program for the file.</source>
        <translation>Der Befehl, der eine im Protokoll doppelt angeklickte Datei öffnet: %f steht für die Datei, %l für die Zeile (zum Beispiel: kate --line %l %f). Leer: das Programm des Desktops für die Datei.</translation>
    </message>
    <message>
        <source>&amp;Open handlers with:</source>
        <translation>Handler ö&amp;ffnen mit:</translation>
    </message>
    <message>
        <source>Runs the generation with these switches (Enter)</source>
        <translation>Startet die Generierung mit diesen Schaltern (Eingabe)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes this window without a run (Esc)</source>
        <translation>Schließt dieses Fenster ohne Lauf (Esc)</translation>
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
    <message>
        <source>Old name → new name</source>
        <translation>Alter Name → neuer Name</translation>
    </message>
    <message>
        <source>F&amp;iles</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>&amp;Forms</source>
        <translation>&amp;Formulare</translation>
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
    <message>
        <source>Errorcode: 1</source>
        <translation>Fehlercode: 1</translation>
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
    <message numerus="yes">
        <source>Watch Forms is on: %n files watched.</source>
        <translation>
            <numerusform>Formulare überwachen ist an: %n Datei wird überwacht.</numerusform>
            <numerusform>Formulare überwachen ist an: %n Dateien werden überwacht.</numerusform>
        </translation>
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
