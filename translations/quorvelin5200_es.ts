<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TformLanguage</name>
    <message>
        <source>Language files</source>
        <translation>Archivos de idioma</translation>
    </message>
    <message>
        <source>The language applies now, but it will not be remembered for the next start: its file name is longer than 100 characters.</source>
        <translation>El idioma ya se ha aplicado, pero no se recordará la próxima vez: el nombre de su archivo tiene más de 100 caracteres.</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Choose ROM folder…</source>
        <translation>Elegir carpeta de ROM…</translation>
    </message>
    <message>
        <source>Recent ROM folders</source>
        <translation>Carpetas de ROM recientes</translation>
    </message>
    <message>
        <source>No ROM images in this folder.
Press Ctrl+O or right-click to choose a ROM folder.</source>
        <translation>No hay imágenes ROM en esta carpeta.
Pulse Ctrl+O o haga clic con el botón derecho para elegir una carpeta de ROM.</translation>
    </message>
</context>
<context>
    <name>CommandLineShown</name>
    <message>
        <source>Copy command line</source>
        <translation>Copiar línea de comandos</translation>
    </message>
</context>
<context>
    <name>forms::TrustBox</name>
    <message>
        <source>This ROM folder holds an emulator program of its own:
%1
%2 bytes, modified %3

Run it only if you know where it came from.</source>
        <translation>Esta carpeta de ROM contiene un programa emulador propio:
%1
%2 bytes, modificado %3

Ejecútelo solo si sabe de dónde procede.</translation>
    </message>
    <message>
        <source>&amp;Run it</source>
        <translation>&amp;Ejecutarlo</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Usar %1</translation>
    </message>
    <message>
        <source>This ROM folder&apos;s own emulator program has changed since you trusted it:
%1
%2 bytes, modified %3

Run it only if you know why it changed.</source>
        <translation>El programa emulador propio de esta carpeta de ROM ha cambiado desde que confió en él:
%1
%2 bytes, modificado %3

Ejecútelo solo si sabe por qué ha cambiado.</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorDialog</name>
    <message>
        <source>Emulator program</source>
        <translation>Programa emulador</translation>
    </message>
    <message>
        <source>Programs (*.exe *.com *.bat *.cmd)</source>
        <translation>Programas (*.exe *.com *.bat *.cmd)</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not a file that can be run.</source>
        <translation>%1 no puede ser el emulador: no es un archivo que se pueda ejecutar.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not marked as executable.</source>
        <translation>%1 no puede ser el emulador: no está marcado como ejecutable.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not a program (its name ends in none of %2).</source>
        <translation>%1 no puede ser el emulador: no es un programa (su nombre no termina en ninguna de %2).</translation>
    </message>
</context>
<context>
    <name>EmulatorChoice</name>
    <message>
        <source>Emulator…</source>
        <translation>Emulador…</translation>
    </message>
    <message>
        <source>Use 5200 from PATH (%1)</source>
        <translation>Usar el 5200 del PATH (%1)</translation>
    </message>
    <message>
        <source>&amp;Choose emulator…</source>
        <translation>&amp;Elegir emulador…</translation>
    </message>
    <message>
        <source>Play runs %1</source>
        <translation>Jugar ejecuta %1</translation>
    </message>
    <message>
        <source>Play asks before it runs %1</source>
        <translation>Jugar pregunta antes de ejecutar %1</translation>
    </message>
    <message>
        <source>The emulator chosen is missing: %1</source>
        <translation>Falta el emulador elegido: %1</translation>
    </message>
    <message>
        <source>No emulator found</source>
        <translation>No se ha encontrado ningún emulador</translation>
    </message>
    <message>
        <source>&amp;Use %1 (%2)</source>
        <translation>&amp;Usar %1 (%2)</translation>
    </message>
    <message>
        <source>This game plays on %1</source>
        <translation>Este juego se juega con %1</translation>
    </message>
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>Imágenes ROM</translation>
    </message>
    <message>
        <source>Search ROM images</source>
        <translation>Buscar en las imágenes ROM</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 debe ser un número de %2 a %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1: «%2» no es un valor entero válido.</translation>
    </message>
    <message>
        <source>%1 was not saved: it held &apos;%2&apos;</source>
        <translation>%1 no se guardó: contenía «%2»</translation>
    </message>
    <message>
        <source>%1 for %2 was not saved: it held &apos;%3&apos;</source>
        <translation>%1 de %2 no se guardó: contenía «%3»</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3 for %4.</source>
        <translation>%1 debe ser un número de %2 a %3 para %4.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes: %3 starts only cartridges of 4, 8, 16, 32 or 40 KiB, and this is none of them.</source>
        <translation>%1 tiene %2 bytes: %3 solo inicia cartuchos de 4, 8, 16, 32 o 40 KiB, y este no es ninguno.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, which does not fit the cartridge type the list of known cartridges gives it.</source>
        <translation>%1 tiene %2 bytes, lo que no encaja con el tipo de cartucho que le da la lista de cartuchos conocidos.</translation>
    </message>
    <message>
        <source>The size of %1 cannot be read, and %2 needs it to know the cartridge&apos;s type.</source>
        <translation>No se puede leer el tamaño de %1, y %2 lo necesita para saber el tipo de cartucho.</translation>
    </message>
    <message>
        <source>The arguments of your command cannot be used: %1.</source>
        <translation>Los argumentos de su comando no se pueden usar: %1.</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
    <message>
        <source>%1 — emulator ended</source>
        <translation>%1 — emulador terminado</translation>
    </message>
    <message>
        <source>Emulator ended</source>
        <translation>Emulador terminado</translation>
    </message>
    <message>
        <source>The emulator ended with status %1.</source>
        <translation>El emulador terminó con el estado %1.</translation>
    </message>
    <message>
        <source>The emulator was ended by signal %1 (%2).</source>
        <translation>El emulador fue detenido por la señal %1 (%2).</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1.</source>
        <translation>El emulador se bloqueó con la excepción %1.</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1 (%2).</source>
        <translation>El emulador se bloqueó con la excepción %1 (%2).</translation>
    </message>
    <message>
        <source>No ROM was selected.</source>
        <translation>No había ninguna ROM seleccionada.</translation>
    </message>
    <message>
        <source>ROM: %1</source>
        <translation>ROM: %1</translation>
    </message>
    <message>
        <source>Its last messages:</source>
        <translation>Últimos mensajes del emulador:</translation>
    </message>
    <message>
        <source>MAME found a fault in its own drivers and played nothing.</source>
        <translation>MAME encontró un fallo en sus propios controladores y no jugó nada.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: $HOME/.mame/roms unless its rompath says otherwise.</source>
        <translation>A MAME le faltan archivos que necesita: la BIOS de la Atari 5200, co19156.u8, que MAME no incluye. Póngala en una carpeta llamada a5200 (o en a5200.zip) dentro de una de las carpetas de ROM de MAME: $HOME/.mame/roms, salvo que su rompath diga otra cosa.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: the roms folder beside mame.exe unless its rompath says otherwise.</source>
        <translation>A MAME le faltan archivos que necesita: la BIOS de la Atari 5200, co19156.u8, que MAME no incluye. Póngala en una carpeta llamada a5200 (o en a5200.zip) dentro de una de las carpetas de ROM de MAME: la carpeta roms junto a mame.exe, salvo que su rompath diga otra cosa.</translation>
    </message>
    <message>
        <source>MAME stopped on a fatal error.</source>
        <translation>MAME se detuvo por un error fatal.</translation>
    </message>
    <message>
        <source>MAME could not load the cartridge: the file cannot be opened, or it is no cartridge image MAME takes.</source>
        <translation>MAME no pudo cargar el cartucho: el archivo no se puede abrir, o no es una imagen de cartucho que MAME acepte.</translation>
    </message>
    <message>
        <source>This MAME does not know the Atari 5200 (its system a5200).</source>
        <translation>Este MAME no conoce la Atari 5200 (su sistema a5200).</translation>
    </message>
    <message>
        <source>MAME refused an option, on its command line or in its mame.ini.</source>
        <translation>MAME rechazó una opción, en su línea de órdenes o en su mame.ini.</translation>
    </message>
</context>
<context>
    <name>forms::ErrorBox</name>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
</context>
<context>
    <name>forms::ProgramStarter</name>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
Looked in %2, then PATH (%3).
Reason: %4</source>
        <translation>No se ha encontrado o no se ha podido iniciar el programa emulador «%1».
Se ha buscado en %2 y después en PATH (%3).
Motivo: %4</translation>
    </message>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
It is the one chosen with Emulator… in Play&apos;s menu.
Reason: %2</source>
        <translation>No se ha encontrado o no se ha podido iniciar el programa emulador «%1».
Es el elegido con «Emulador…» en el menú de Jugar.
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsShown</name>
    <message>
        <source>&amp;Keep these options for this game</source>
        <translation>&amp;Conservar estas opciones para este juego</translation>
    </message>
    <message>
        <source>&amp;Forget this game&apos;s options</source>
        <translation>&amp;Olvidar las opciones de este juego</translation>
    </message>
    <message>
        <source>This game has options of its own: selecting it shows them.</source>
        <translation>Este juego tiene opciones propias: al seleccionarlo, se muestran.</translation>
    </message>
    <message>
        <source>16 KiB cartridge of t&amp;wo chips</source>
        <translation>Cartucho de 16 KiB de &amp;dos chips</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of two chips.</source>
        <translation>La lista de cartuchos conocidos dice que este cartucho es de dos chips.</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of one chip.</source>
        <translation>La lista de cartuchos conocidos dice que este cartucho es de un chip.</translation>
    </message>
</context>
<context>
    <name>OptionsHeading</name>
    <message>
        <source>Options for this folder</source>
        <translation>Opciones de esta carpeta</translation>
    </message>
    <message>
        <source>Options for %1</source>
        <translation>Opciones de %1</translation>
    </message>
</context>
<context>
    <name>BountyBobOffer</name>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 necesita «%2».</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Marcarla</translation>
    </message>
</context>
<context>
    <name>UserStoreFailure</name>
    <message>
        <source>Your own settings (the games&apos; options, the last folder&apos;s options, the emulator chosen, the programs trusted, the window&apos;s size) could not be saved in %1 (%2). They stay in effect until the program ends.</source>
        <translation>No se pudieron guardar en %1 sus ajustes propios (opciones de los juegos y de la última carpeta, emulador elegido, programas de confianza, tamaño de la ventana) (%2). Siguen vigentes hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>%1 cannot be opened: it is neither a ROM image (*.bin, *.a52) nor a folder.</source>
        <translation>No se puede abrir %1: no es una imagen de ROM (*.bin, *.a52) ni una carpeta.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file or folder.</source>
        <translation>No se puede abrir %1: no existe ese archivo o carpeta.</translation>
    </message>
    <message>
        <source>The program was started with an argument it does not take: %1</source>
        <translation>El programa se inició con un argumento que no admite: %1</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorSetupDialog</name>
    <message>
        <source>5200 (the launcher&apos;s own options)</source>
        <translation>5200 (las opciones propias del lanzador)</translation>
    </message>
    <message>
        <source>A command of your own</source>
        <translation>Un comando propio</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>{rom} is the game&apos;s full path, {folder} its folder and {name} its file name. Quotes group words; no shell runs it.</source>
        <translation>{rom} es la ruta completa del juego, {folder} su carpeta y {name} su nombre de archivo. Las comillas agrupan palabras; ningún shell lo ejecuta.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>&amp;Command line:</source>
        <translation>&amp;Línea de órdenes:</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumentos:</translation>
    </message>
    <message>
        <source>These arguments cannot be used: %1.</source>
        <translation>Estos argumentos no se pueden usar: %1.</translation>
    </message>
    <message>
        <source>a &apos; is not closed</source>
        <translation>una &apos; no está cerrada</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>una &quot; no está cerrada</translation>
    </message>
    <message>
        <source>it ends in a backslash, which keeps no character</source>
        <translation>terminan en una barra invertida, que no protege ningún carácter</translation>
    </message>
    <message>
        <source>it has no {rom}, so the emulator would not be given the game</source>
        <translation>no hay {rom}, así que el emulador no recibiría el juego</translation>
    </message>
</context>
<context>
    <name>KindOptionsShown</name>
    <message>
        <source>%1 has no such option: it is not passed.</source>
        <translation>%1 no tiene esta opción: no se pasa.</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>No game in this folder matches “%1”.</source>
        <translation>Ningún juego de esta carpeta coincide con «%1».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
</context>
<context>
    <name>FileNamesShown</name>
    <message>
        <source>Show file &amp;names</source>
        <translation>Mostrar &amp;nombres de archivo</translation>
    </message>
</context>
<context>
    <name>forms::KnownCartridgeText</name>
    <message>
        <source>Cartridge of one chip</source>
        <translation>Cartucho de un chip</translation>
    </message>
    <message>
        <source>Cartridge of two chips</source>
        <translation>Cartucho de dos chips</translation>
    </message>
    <message>
        <source>Bounty Bob Strikes Back cartridge</source>
        <translation>Cartucho de Bounty Bob Strikes Back</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Número de serie %1</translation>
    </message>
</context>
<context>
    <name>PlayStatus</name>
    <message>
        <source>Running %1</source>
        <translation>Ejecutando %1</translation>
    </message>
    <message>
        <source>Running %1 with %2</source>
        <translation>Ejecutando %1 con %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <translation>%1 terminó con el estado %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <translation>%1 fue detenido por la señal %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 se bloqueó</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message numerus="yes">
        <source>%n emulators running</source>
        <translation>
            <numerusform>%n emulador en ejecución</numerusform>
            <numerusform>%n emuladores en ejecución</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KnownGamesShown</name>
    <message>
        <source>No titles: install MAME&apos;s software lists (mame-data)</source>
        <translation>Sin títulos: instale las listas de software de MAME (mame-data)</translation>
    </message>
    <message>
        <source>Software list…</source>
        <translation>Lista de software…</translation>
    </message>
    <message>
        <source>Software list</source>
        <translation>Lista de software</translation>
    </message>
    <message>
        <source>MAME software lists (*.xml)</source>
        <translation>Listas de software de MAME (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as the list of known cartridges: %2</source>
        <translation>%1 no puede usarse como lista de cartuchos conocidos: %2</translation>
    </message>
</context>
<context>
    <name>forms::SoftwareListReader</name>
    <message>
        <source>It is not a MAME software list.</source>
        <translation>No es una lista de software de MAME.</translation>
    </message>
</context>
</TS>
