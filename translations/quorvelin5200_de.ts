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
    <message>
        <source>This ROM folder&apos;s own emulator program has changed since you trusted it:
%1
%2 bytes, modified %3

Run it only if you know why it changed.</source>
        <translation>Das eigene Emulatorprogramm dieses ROM-Ordners hat sich geändert, seit Sie ihm vertraut haben:
%1
%2 Bytes, geändert %3

Führen Sie es nur aus, wenn Sie wissen, warum es sich geändert hat.</translation>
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
    <message>
        <source>%1 cannot be the emulator: it is not a file that can be run.</source>
        <translation>%1 kann nicht der Emulator sein: Es ist keine Datei, die ausgeführt werden kann.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not marked as executable.</source>
        <translation>%1 kann nicht der Emulator sein: Es ist nicht als ausführbar markiert.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not a program (its name ends in none of %2).</source>
        <translation>%1 kann nicht der Emulator sein: Es ist kein Programm (sein Name endet auf keine von %2).</translation>
    </message>
</context>
<context>
    <name>EmulatorChoice</name>
    <message>
        <source>Emulator…</source>
        <translation>Emulator…</translation>
    </message>
    <message>
        <source>Use 5200 from PATH (%1)</source>
        <translation>5200 aus PATH verwenden (%1)</translation>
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
    <message>
        <source>&amp;Use %1 (%2)</source>
        <translation>%1 (%2) &amp;verwenden</translation>
    </message>
    <message>
        <source>This game plays on %1</source>
        <translation>Dieses Spiel läuft mit %1</translation>
    </message>
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>ROM-Abbilder</translation>
    </message>
    <message>
        <source>Search ROM images</source>
        <translation>ROM-Abbilder durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
    <message>
        <source>%1 must be a number from %2 to %3 for %4.</source>
        <translation>%1 muss für %4 eine Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes: %3 starts only cartridges of 4, 8, 16, 32 or 40 KiB, and this is none of them.</source>
        <translation>%1 hat %2 Bytes: %3 startet nur Module mit 4, 8, 16, 32 oder 40 KiB, und dies ist keins davon.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, which does not fit the cartridge type the list of known cartridges gives it.</source>
        <translation>%1 hat %2 Bytes, was nicht zu dem Modultyp passt, den ihm die Liste bekannter Module gibt.</translation>
    </message>
    <message>
        <source>The size of %1 cannot be read, and %2 needs it to know the cartridge&apos;s type.</source>
        <translation>Die Größe von %1 lässt sich nicht lesen, und %2 braucht sie, um den Modultyp zu kennen.</translation>
    </message>
    <message>
        <source>The arguments of your command cannot be used: %1.</source>
        <translation>Die Argumente Ihres Befehls sind nicht verwendbar: %1.</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
    <message>
        <source>%1 — emulator ended</source>
        <translation>%1 — Emulator beendet</translation>
    </message>
    <message>
        <source>Emulator ended</source>
        <translation>Emulator beendet</translation>
    </message>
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
    <message>
        <source>MAME found a fault in its own drivers and played nothing.</source>
        <translation>MAME hat einen Fehler in seinen eigenen Treibern gefunden und nichts gespielt.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: $HOME/.mame/roms unless its rompath says otherwise.</source>
        <translation>MAME fehlen Dateien, die es braucht: das BIOS des Atari 5200, co19156.u8, das MAME nicht mitbringt. Legen Sie es in einen Ordner namens a5200 (oder in a5200.zip) unter einem der ROM-Ordner von MAME: $HOME/.mame/roms, sofern sein rompath nichts anderes sagt.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: the roms folder beside mame.exe unless its rompath says otherwise.</source>
        <translation>MAME fehlen Dateien, die es braucht: das BIOS des Atari 5200, co19156.u8, das MAME nicht mitbringt. Legen Sie es in einen Ordner namens a5200 (oder in a5200.zip) unter einem der ROM-Ordner von MAME: den Ordner roms neben mame.exe, sofern sein rompath nichts anderes sagt.</translation>
    </message>
    <message>
        <source>MAME stopped on a fatal error.</source>
        <translation>MAME hat bei einem schweren Fehler angehalten.</translation>
    </message>
    <message>
        <source>MAME could not load the cartridge: the file cannot be opened, or it is no cartridge image MAME takes.</source>
        <translation>MAME konnte das Modul nicht laden: Die Datei lässt sich nicht öffnen, oder sie ist kein Modulabbild, das MAME annimmt.</translation>
    </message>
    <message>
        <source>This MAME does not know the Atari 5200 (its system a5200).</source>
        <translation>Dieses MAME kennt den Atari 5200 nicht (sein System a5200).</translation>
    </message>
    <message>
        <source>MAME refused an option, on its command line or in its mame.ini.</source>
        <translation>MAME hat eine Option abgelehnt, auf seiner Befehlszeile oder in seiner mame.ini.</translation>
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
    <message>
        <source>16 KiB cartridge of t&amp;wo chips</source>
        <translation>16-KiB-Modul aus &amp;zwei Chips</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of two chips.</source>
        <translation>Laut der Liste bekannter Module besteht dieses Modul aus zwei Chips.</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of one chip.</source>
        <translation>Laut der Liste bekannter Module besteht dieses Modul aus einem Chip.</translation>
    </message>
</context>
<context>
    <name>OptionsHeading</name>
    <message>
        <source>Options for this folder</source>
        <translation>Optionen für diesen Ordner</translation>
    </message>
    <message>
        <source>Options for %1</source>
        <translation>Optionen für %1</translation>
    </message>
</context>
<context>
    <name>BountyBobOffer</name>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 braucht „%2“.</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Ankreuzen</translation>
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
<context>
    <name>forms::EmulatorSetupDialog</name>
    <message>
        <source>5200 (the launcher&apos;s own options)</source>
        <translation>5200 (die eigenen Optionen des Starters)</translation>
    </message>
    <message>
        <source>A command of your own</source>
        <translation>Ein eigener Befehl</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulator</translation>
    </message>
    <message>
        <source>{rom} is the game&apos;s full path, {folder} its folder and {name} its file name. Quotes group words; no shell runs it.</source>
        <translation>{rom} ist der volle Pfad des Spiels, {folder} sein Ordner und {name} sein Dateiname. Anführungszeichen fassen Wörter zusammen; keine Shell führt es aus.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>&amp;Command line:</source>
        <translation>&amp;Befehlszeile:</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumente:</translation>
    </message>
    <message>
        <source>These arguments cannot be used: %1.</source>
        <translation>Diese Argumente sind nicht verwendbar: %1.</translation>
    </message>
    <message>
        <source>a &apos; is not closed</source>
        <translation>ein &apos; ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>ein &quot; ist nicht geschlossen</translation>
    </message>
    <message>
        <source>it ends in a backslash, which keeps no character</source>
        <translation>sie enden mit einem Backslash, der kein Zeichen schützt</translation>
    </message>
    <message>
        <source>it has no {rom}, so the emulator would not be given the game</source>
        <translation>es fehlt {rom}, also bekäme der Emulator das Spiel nicht</translation>
    </message>
</context>
<context>
    <name>KindOptionsShown</name>
    <message>
        <source>%1 has no such option: it is not passed.</source>
        <translation>%1 hat keine solche Option: Sie wird nicht übergeben.</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>No game in this folder matches “%1”.</source>
        <translation>Kein Spiel in diesem Ordner passt zu „%1“.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>FileNamesShown</name>
    <message>
        <source>Show file &amp;names</source>
        <translation>Datei&amp;namen zeigen</translation>
    </message>
</context>
<context>
    <name>forms::KnownCartridgeText</name>
    <message>
        <source>Cartridge of one chip</source>
        <translation>Modul mit einem Chip</translation>
    </message>
    <message>
        <source>Cartridge of two chips</source>
        <translation>Modul mit zwei Chips</translation>
    </message>
    <message>
        <source>Bounty Bob Strikes Back cartridge</source>
        <translation>Modul von Bounty Bob Strikes Back</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
</context>
<context>
    <name>PlayStatus</name>
    <message>
        <source>Running %1</source>
        <translation>%1 läuft</translation>
    </message>
    <message>
        <source>Running %1 with %2</source>
        <translation>%1 läuft mit %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <translation>%1 endete mit Status %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <translation>%1 wurde durch Signal %2 beendet</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 ist abgestürzt</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message numerus="yes">
        <source>%n emulators running</source>
        <translation>
            <numerusform>%n Emulator läuft</numerusform>
            <numerusform>%n Emulatoren laufen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KnownGamesShown</name>
    <message>
        <source>No titles: install MAME&apos;s software lists (mame-data)</source>
        <translation>Keine Titel: MAMEs Softwarelisten installieren (mame-data)</translation>
    </message>
    <message>
        <source>Software list…</source>
        <translation>Softwareliste…</translation>
    </message>
    <message>
        <source>Software list</source>
        <translation>Softwareliste</translation>
    </message>
    <message>
        <source>MAME software lists (*.xml)</source>
        <translation>MAME-Softwarelisten (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as the list of known cartridges: %2</source>
        <translation>%1 kann nicht als Liste bekannter Module verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>forms::SoftwareListReader</name>
    <message>
        <source>It is not a MAME software list.</source>
        <translation>Sie ist keine MAME-Softwareliste.</translation>
    </message>
</context>
</TS>
