<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TformLanguage</name>
    <message>
        <source>Language files</source>
        <translation>Sprachdateien</translation>
    </message>
    <message>
        <source>The language applies now, but it will not be remembered for the next start: its file name is longer than 100 characters.</source>
        <translation>Die Sprache gilt ab sofort, wird beim nächsten Start aber nicht wieder verwendet: Der Dateiname ist länger als 100 Zeichen.</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Choose ROM folder…</source>
        <translation>ROM-Ordner wählen…</translation>
    </message>
    <message>
        <source>Recent ROM folders</source>
        <translation>Zuletzt verwendete ROM-Ordner</translation>
    </message>
    <message>
        <source>No ROM images in this folder.
Press Ctrl+O or right-click to choose a ROM folder.</source>
        <translation>Keine ROM-Abbilder in diesem Ordner.
Mit Strg+O oder einem Rechtsklick wählen Sie einen ROM-Ordner.</translation>
    </message>
</context>
<context>
    <name>CommandLineShown</name>
    <message>
        <source>Copy command line</source>
        <translation>Befehlszeile kopieren</translation>
    </message>
</context>
<context>
    <name>forms::TrustBox</name>
    <message>
        <source>This ROM folder holds an emulator program of its own:
%1
%2 bytes, modified %3

Run it only if you know where it came from.</source>
        <translation>Dieser ROM-Ordner enthält ein eigenes Emulatorprogramm:
%1
%2 Bytes, geändert %3

Führen Sie es nur aus, wenn Sie wissen, woher es stammt.</translation>
    </message>
    <message>
        <source>&amp;Run it</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>%1 &amp;verwenden</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorDialog</name>
    <message>
        <source>Emulator program</source>
        <translation>Emulatorprogramm</translation>
    </message>
    <message>
        <source>Programs (*.exe *.com *.bat *.cmd)</source>
        <translation>Programme (*.exe *.com *.bat *.cmd)</translation>
    </message>
</context>
<context>
    <name>EmulatorChoice</name>
    <message>
        <source>Emulator…</source>
        <translation>Emulator…</translation>
    </message>
    <message>
        <source>&amp;Choose emulator…</source>
        <translation>Emulator &amp;wählen…</translation>
    </message>
    <message>
        <source>Play runs %1</source>
        <translation>Spielen startet %1</translation>
    </message>
    <message>
        <source>Play asks before it runs %1</source>
        <translation>Spielen fragt, bevor es %1 startet</translation>
    </message>
    <message>
        <source>The emulator chosen is missing: %1</source>
        <translation>Der gewählte Emulator fehlt: %1</translation>
    </message>
    <message>
        <source>No emulator found</source>
        <translation>Kein Emulator gefunden</translation>
    </message>
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>ROM-Abbilder</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1: „%2“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 was not saved: it held &apos;%2&apos;</source>
        <translation>%1 wurde nicht gespeichert: Der Inhalt war „%2“</translation>
    </message>
    <message>
        <source>%1 for %2 was not saved: it held &apos;%3&apos;</source>
        <translation>%1 für %2 wurde nicht gespeichert: Der Inhalt war „%3“</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
    <message>
        <source>The emulator ended with status %1.</source>
        <translation>Der Emulator wurde mit dem Status %1 beendet.</translation>
    </message>
    <message>
        <source>The emulator was ended by signal %1 (%2).</source>
        <translation>Der Emulator wurde durch das Signal %1 (%2) beendet.</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1.</source>
        <translation>Der Emulator ist mit der Ausnahme %1 abgestürzt.</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1 (%2).</source>
        <translation>Der Emulator ist mit der Ausnahme %1 (%2) abgestürzt.</translation>
    </message>
    <message>
        <source>No ROM was selected.</source>
        <translation>Es war kein ROM ausgewählt.</translation>
    </message>
    <message>
        <source>ROM: %1</source>
        <translation>ROM: %1</translation>
    </message>
    <message>
        <source>Its last messages:</source>
        <translation>Letzte Meldungen des Emulators:</translation>
    </message>
</context>
<context>
    <name>forms::ErrorBox</name>
    <message>
        <source>Close without saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
</context>
<context>
    <name>forms::ProgramStarter</name>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
Looked in %2, then PATH (%3).
Reason: %4</source>
        <translation>Das Emulatorprogramm „%1“ wurde nicht gefunden oder konnte nicht gestartet werden.
Gesucht in %2, danach in PATH (%3).
Grund: %4</translation>
    </message>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
It is the one chosen with Emulator… in Play&apos;s menu.
Reason: %2</source>
        <translation>Das Emulatorprogramm „%1“ wurde nicht gefunden oder konnte nicht gestartet werden.
Es wurde mit „Emulator…“ im Menü von „Spielen“ gewählt.
Grund: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsShown</name>
    <message>
        <source>&amp;Keep these options for this game</source>
        <translation>Diese Optionen für dieses Spiel &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Forget this game&apos;s options</source>
        <translation>Optionen dieses Spiels &amp;vergessen</translation>
    </message>
    <message>
        <source>This game has options of its own: selecting it shows them.</source>
        <translation>Dieses Spiel hat eigene Optionen: Wenn Sie es auswählen, werden sie angezeigt.</translation>
    </message>
</context>
<context>
    <name>UserStoreFailure</name>
    <message>
        <source>Your own settings (the games&apos; options, the last folder&apos;s options, the emulator chosen, the programs trusted, the window&apos;s size) could not be saved in %1 (%2). They stay in effect until the program ends.</source>
        <translation>Ihre eigenen Einstellungen (Optionen der Spiele und des letzten Ordners, gewählter Emulator, vertrauenswürdige Programme, Fenstergröße) konnten nicht in %1 gespeichert werden (%2). Sie gelten weiter, bis das Programm beendet wird.</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>%1 cannot be opened: it is neither a ROM image (*.bin, *.a52) nor a folder.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist weder ein ROM-Abbild (*.bin, *.a52) noch ein Ordner.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file or folder.</source>
        <translation>%1 kann nicht geöffnet werden: Diese Datei oder dieser Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>The program was started with an argument it does not take: %1</source>
        <translation>Das Programm wurde mit einem Argument gestartet, das es nicht annimmt: %1</translation>
    </message>
</context>
</TS>
