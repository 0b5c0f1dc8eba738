<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TformLanguage</name>
    <message>
        <source>Language files</source>
        <translation>Arquivos de idioma</translation>
    </message>
    <message>
        <source>The language applies now, but it will not be remembered for the next start: its file name is longer than 100 characters.</source>
        <translation>O idioma já foi aplicado, mas não será lembrado na próxima vez: o nome do arquivo tem mais de 100 caracteres.</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Choose ROM folder…</source>
        <translation>Escolher pasta de ROMs…</translation>
    </message>
    <message>
        <source>Recent ROM folders</source>
        <translation>Pastas de ROMs recentes</translation>
    </message>
    <message>
        <source>No ROM images in this folder.
Press Ctrl+O or right-click to choose a ROM folder.</source>
        <translation>Nenhuma imagem de ROM nesta pasta.
Pressione Ctrl+O ou clique com o botão direito para escolher uma pasta de ROMs.</translation>
    </message>
</context>
<context>
    <name>CommandLineShown</name>
    <message>
        <source>Copy command line</source>
        <translation>Copiar linha de comando</translation>
    </message>
</context>
<context>
    <name>forms::TrustBox</name>
    <message>
        <source>This ROM folder holds an emulator program of its own:
%1
%2 bytes, modified %3

Run it only if you know where it came from.</source>
        <translation>Esta pasta de ROMs contém um programa emulador próprio:
%1
%2 bytes, modificado em %3

Execute-o apenas se souber de onde ele veio.</translation>
    </message>
    <message>
        <source>&amp;Run it</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Usar %1</translation>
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
</context>
<context>
    <name>EmulatorChoice</name>
    <message>
        <source>Emulator…</source>
        <translation>Emulador…</translation>
    </message>
    <message>
        <source>&amp;Choose emulator…</source>
        <translation>&amp;Escolher emulador…</translation>
    </message>
    <message>
        <source>Play runs %1</source>
        <translation>Jogar executa %1</translation>
    </message>
    <message>
        <source>Play asks before it runs %1</source>
        <translation>Jogar pergunta antes de executar %1</translation>
    </message>
    <message>
        <source>The emulator chosen is missing: %1</source>
        <translation>O emulador escolhido não existe mais: %1</translation>
    </message>
    <message>
        <source>No emulator found</source>
        <translation>Nenhum emulador encontrado</translation>
    </message>
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>Imagens de ROM</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 deve ser um número de %2 a %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1: &quot;%2&quot; não é um valor inteiro válido.</translation>
    </message>
    <message>
        <source>%1 was not saved: it held &apos;%2&apos;</source>
        <translation>%1 não foi salvo: continha &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 for %2 was not saved: it held &apos;%3&apos;</source>
        <translation>%1 de %2 não foi salvo: continha &quot;%3&quot;</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
    <message>
        <source>The emulator ended with status %1.</source>
        <translation>O emulador terminou com o status %1.</translation>
    </message>
    <message>
        <source>The emulator was ended by signal %1 (%2).</source>
        <translation>O emulador foi encerrado pelo sinal %1 (%2).</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1.</source>
        <translation>O emulador falhou com a exceção %1.</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1 (%2).</source>
        <translation>O emulador falhou com a exceção %1 (%2).</translation>
    </message>
    <message>
        <source>No ROM was selected.</source>
        <translation>Nenhuma ROM estava selecionada.</translation>
    </message>
    <message>
        <source>ROM: %1</source>
        <translation>ROM: %1</translation>
    </message>
    <message>
        <source>Its last messages:</source>
        <translation>Últimas mensagens do emulador:</translation>
    </message>
</context>
<context>
    <name>forms::ErrorBox</name>
    <message>
        <source>Close without saving</source>
        <translation>Fechar sem salvar</translation>
    </message>
</context>
<context>
    <name>forms::ProgramStarter</name>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
Looked in %2, then PATH (%3).
Reason: %4</source>
        <translation>O programa emulador &quot;%1&quot; não foi encontrado ou não pôde ser iniciado.
Procurado em %2 e depois no PATH (%3).
Motivo: %4</translation>
    </message>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
It is the one chosen with Emulator… in Play&apos;s menu.
Reason: %2</source>
        <translation>O programa emulador &quot;%1&quot; não foi encontrado ou não pôde ser iniciado.
É o escolhido com &quot;Emulador…&quot; no menu de Jogar.
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsShown</name>
    <message>
        <source>&amp;Keep these options for this game</source>
        <translation>&amp;Manter estas opções para este jogo</translation>
    </message>
    <message>
        <source>&amp;Forget this game&apos;s options</source>
        <translation>&amp;Esquecer as opções deste jogo</translation>
    </message>
    <message>
        <source>This game has options of its own: selecting it shows them.</source>
        <translation>Este jogo tem opções próprias: ao selecioná-lo, elas são mostradas.</translation>
    </message>
</context>
<context>
    <name>UserStoreFailure</name>
    <message>
        <source>Your own settings (the games&apos; options, the last folder&apos;s options, the emulator chosen, the programs trusted, the window&apos;s size) could not be saved in %1 (%2). They stay in effect until the program ends.</source>
        <translation>Não foi possível salvar em %1 as suas configurações próprias (opções dos jogos e da última pasta, emulador escolhido, programas confiáveis, tamanho da janela) (%2). Elas continuam valendo até o programa ser fechado.</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>%1 cannot be opened: it is neither a ROM image (*.bin, *.a52) nor a folder.</source>
        <translation>Não é possível abrir %1: não é uma imagem de ROM (*.bin, *.a52) nem uma pasta.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file or folder.</source>
        <translation>Não é possível abrir %1: esse arquivo ou pasta não existe.</translation>
    </message>
    <message>
        <source>The program was started with an argument it does not take: %1</source>
        <translation>O programa foi iniciado com um argumento que não aceita: %1</translation>
    </message>
</context>
</TS>
