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
    <message>
        <source>This ROM folder&apos;s own emulator program has changed since you trusted it:
%1
%2 bytes, modified %3

Run it only if you know why it changed.</source>
        <translation>O programa emulador próprio desta pasta de ROM mudou desde que confiou nele:
%1
%2 bytes, modificado %3

Execute-o só se souber porque mudou.</translation>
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
        <translation>%1 não pode ser o emulador: não é um ficheiro que possa ser executado.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not marked as executable.</source>
        <translation>%1 não pode ser o emulador: não está marcado como executável.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not a program (its name ends in none of %2).</source>
        <translation>%1 não pode ser o emulador: não é um programa (o seu nome não termina em nenhuma de %2).</translation>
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
        <translation>Usar o 5200 do PATH (%1)</translation>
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
    <message>
        <source>&amp;Use %1 (%2)</source>
        <translation>&amp;Usar %1 (%2)</translation>
    </message>
    <message>
        <source>This game plays on %1</source>
        <translation>Este jogo roda em %1</translation>
    </message>
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>Imagens de ROM</translation>
    </message>
    <message>
        <source>Search ROM images</source>
        <translation>Pesquisar imagens ROM</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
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
    <message>
        <source>%1 must be a number from %2 to %3 for %4.</source>
        <translation>%1 deve ser um número de %2 a %3 para %4.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes: %3 starts only cartridges of 4, 8, 16, 32 or 40 KiB, and this is none of them.</source>
        <translation>%1 tem %2 bytes: %3 só inicia cartuchos de 4, 8, 16, 32 ou 40 KiB, e este não é nenhum deles.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, which does not fit the cartridge type the list of known cartridges gives it.</source>
        <translation>%1 tem %2 bytes, o que não corresponde ao tipo de cartucho que a lista de cartuchos conhecidos lhe dá.</translation>
    </message>
    <message>
        <source>The size of %1 cannot be read, and %2 needs it to know the cartridge&apos;s type.</source>
        <translation>Não é possível ler o tamanho de %1, e %2 precisa dele para saber o tipo do cartucho.</translation>
    </message>
    <message>
        <source>The arguments of your command cannot be used: %1.</source>
        <translation>Os argumentos do seu comando não podem ser usados: %1.</translation>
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
    <message>
        <source>MAME found a fault in its own drivers and played nothing.</source>
        <translation>O MAME encontrou uma falha em seus próprios drivers e não rodou nada.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: $HOME/.mame/roms unless its rompath says otherwise.</source>
        <translation>Faltam ao MAME arquivos de que ele precisa: a BIOS do Atari 5200, co19156.u8, que não vem com o MAME. Coloque-a numa pasta chamada a5200 (ou em a5200.zip) dentro de uma das pastas de ROM do MAME: $HOME/.mame/roms, a não ser que o rompath dele diga outra coisa.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: the roms folder beside mame.exe unless its rompath says otherwise.</source>
        <translation>Faltam ao MAME arquivos de que ele precisa: a BIOS do Atari 5200, co19156.u8, que não vem com o MAME. Coloque-a numa pasta chamada a5200 (ou em a5200.zip) dentro de uma das pastas de ROM do MAME: a pasta roms ao lado de mame.exe, a não ser que o rompath dele diga outra coisa.</translation>
    </message>
    <message>
        <source>MAME stopped on a fatal error.</source>
        <translation>O MAME parou num erro fatal.</translation>
    </message>
    <message>
        <source>MAME could not load the cartridge: the file cannot be opened, or it is no cartridge image MAME takes.</source>
        <translation>O MAME não conseguiu carregar o cartucho: o arquivo não pode ser aberto, ou não é uma imagem de cartucho que o MAME aceite.</translation>
    </message>
    <message>
        <source>This MAME does not know the Atari 5200 (its system a5200).</source>
        <translation>Este MAME não conhece o Atari 5200 (seu sistema a5200).</translation>
    </message>
    <message>
        <source>MAME refused an option, on its command line or in its mame.ini.</source>
        <translation>O MAME recusou uma opção, na sua linha de comando ou no seu mame.ini.</translation>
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
    <message>
        <source>16 KiB cartridge of t&amp;wo chips</source>
        <translation>Cartucho de 16 KiB de &amp;dois chips</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of two chips.</source>
        <translation>A lista de cartuchos conhecidos diz que este cartucho é de dois chips.</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of one chip.</source>
        <translation>A lista de cartuchos conhecidos diz que este cartucho é de um chip.</translation>
    </message>
</context>
<context>
    <name>OptionsHeading</name>
    <message>
        <source>Options for this folder</source>
        <translation>Opções desta pasta</translation>
    </message>
    <message>
        <source>Options for %1</source>
        <translation>Opções de %1</translation>
    </message>
</context>
<context>
    <name>BountyBobOffer</name>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 precisa de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Marcar</translation>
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
<context>
    <name>forms::EmulatorSetupDialog</name>
    <message>
        <source>5200 (the launcher&apos;s own options)</source>
        <translation>5200 (as opções do próprio lançador)</translation>
    </message>
    <message>
        <source>A command of your own</source>
        <translation>Um comando seu</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>{rom} is the game&apos;s full path, {folder} its folder and {name} its file name. Quotes group words; no shell runs it.</source>
        <translation>{rom} é o caminho completo do jogo, {folder} a sua pasta e {name} o seu nome de arquivo. Aspas agrupam palavras; nenhum shell o executa.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source>&amp;Command line:</source>
        <translation>&amp;Linha de comando:</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumentos:</translation>
    </message>
    <message>
        <source>These arguments cannot be used: %1.</source>
        <translation>Estes argumentos não podem ser usados: %1.</translation>
    </message>
    <message>
        <source>a &apos; is not closed</source>
        <translation>uma &apos; não está fechada</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>uma &quot; não está fechada</translation>
    </message>
    <message>
        <source>it ends in a backslash, which keeps no character</source>
        <translation>terminam numa barra invertida, que não protege nenhum caractere</translation>
    </message>
    <message>
        <source>it has no {rom}, so the emulator would not be given the game</source>
        <translation>não há {rom}, então o emulador não receberia o jogo</translation>
    </message>
</context>
<context>
    <name>KindOptionsShown</name>
    <message>
        <source>%1 has no such option: it is not passed.</source>
        <translation>%1 não tem esta opção: ela não é passada.</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>No game in this folder matches “%1”.</source>
        <translation>Nenhum jogo desta pasta corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
</context>
<context>
    <name>FileNamesShown</name>
    <message>
        <source>Show file &amp;names</source>
        <translation>Mostrar &amp;nomes de arquivo</translation>
    </message>
</context>
<context>
    <name>forms::KnownCartridgeText</name>
    <message>
        <source>Cartridge of one chip</source>
        <translation>Cartucho de um chip</translation>
    </message>
    <message>
        <source>Cartridge of two chips</source>
        <translation>Cartucho de dois chips</translation>
    </message>
    <message>
        <source>Bounty Bob Strikes Back cartridge</source>
        <translation>Cartucho de Bounty Bob Strikes Back</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Número de série %1</translation>
    </message>
</context>
<context>
    <name>PlayStatus</name>
    <message>
        <source>Running %1</source>
        <translation>Executando %1</translation>
    </message>
    <message>
        <source>Running %1 with %2</source>
        <translation>Executando %1 com %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <translation>%1 terminou com o status %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <translation>%1 foi encerrado pelo sinal %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 travou</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message numerus="yes">
        <source>%n emulators running</source>
        <translation>
            <numerusform>%n emulador em execução</numerusform>
            <numerusform>%n emuladores em execução</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KnownGamesShown</name>
    <message>
        <source>No titles: install MAME&apos;s software lists (mame-data)</source>
        <translation>Sem títulos: instale as listas de software do MAME (mame-data)</translation>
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
        <translation>Listas de software do MAME (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as the list of known cartridges: %2</source>
        <translation>%1 não pode ser usado como lista de cartuchos conhecidos: %2</translation>
    </message>
</context>
<context>
    <name>forms::SoftwareListReader</name>
    <message>
        <source>It is not a MAME software list.</source>
        <translation>Não é uma lista de software do MAME.</translation>
    </message>
</context>
</TS>
