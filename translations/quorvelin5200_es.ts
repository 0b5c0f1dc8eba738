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
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>Imágenes ROM</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 debe ser un número de %2 a %3.</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
    <message>
        <source>The emulator ended with status %1.</source>
        <translation>El emulador terminó con el estado %1.</translation>
    </message>
    <message>
        <source>The emulator was ended by signal %1 (%2).</source>
        <translation>El emulador fue detenido por la señal %1 (%2).</translation>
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
</context>
<context>
    <name>UserStoreFailure</name>
    <message>
        <source>Your own settings (the games&apos; options, the last folder&apos;s options, the emulator chosen, the programs trusted, the window&apos;s size) could not be saved in %1 (%2). They stay in effect until the program ends.</source>
        <translation>No se pudieron guardar en %1 sus ajustes propios (opciones de los juegos y de la última carpeta, emulador elegido, programas de confianza, tamaño de la ventana) (%2). Siguen vigentes hasta que se cierre el programa.</translation>
    </message>
</context>
</TS>
