<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TformLanguage</name>
    <message>
        <source>Language files</source>
        <translation>Fichiers de langue</translation>
    </message>
    <message>
        <source>The language applies now, but it will not be remembered for the next start: its file name is longer than 100 characters.</source>
        <translation>La langue est appliquée, mais elle ne sera pas retenue au prochain démarrage : le nom de son fichier dépasse 100 caractères.</translation>
    </message>
</context>
<context>
    <name>FolderSwitch</name>
    <message>
        <source>Choose ROM folder…</source>
        <translation>Choisir un dossier de ROM…</translation>
    </message>
    <message>
        <source>Recent ROM folders</source>
        <translation>Dossiers de ROM récents</translation>
    </message>
    <message>
        <source>No ROM images in this folder.
Press Ctrl+O or right-click to choose a ROM folder.</source>
        <translation>Aucune image ROM dans ce dossier.
Appuyez sur Ctrl+O ou faites un clic droit pour choisir un dossier de ROM.</translation>
    </message>
</context>
<context>
    <name>CommandLineShown</name>
    <message>
        <source>Copy command line</source>
        <translation>Copier la ligne de commande</translation>
    </message>
</context>
<context>
    <name>forms::TrustBox</name>
    <message>
        <source>This ROM folder holds an emulator program of its own:
%1
%2 bytes, modified %3

Run it only if you know where it came from.</source>
        <translation>Ce dossier de ROM contient son propre programme d’émulation :
%1
%2 octets, modifié le %3

Ne l’exécutez que si vous savez d’où il vient.</translation>
    </message>
    <message>
        <source>&amp;Run it</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>&amp;Use %1</source>
        <translation>&amp;Utiliser %1</translation>
    </message>
    <message>
        <source>This ROM folder&apos;s own emulator program has changed since you trusted it:
%1
%2 bytes, modified %3

Run it only if you know why it changed.</source>
        <translation>Le programme d’émulation propre à ce dossier de ROM a changé depuis que vous lui avez fait confiance :
%1
%2 octets, modifié le %3

Ne l’exécutez que si vous savez pourquoi il a changé.</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorDialog</name>
    <message>
        <source>Emulator program</source>
        <translation>Programme d’émulation</translation>
    </message>
    <message>
        <source>Programs (*.exe *.com *.bat *.cmd)</source>
        <translation>Programmes (*.exe *.com *.bat *.cmd)</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not a file that can be run.</source>
        <translation>%1 ne peut pas être l’émulateur : ce n’est pas un fichier exécutable.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not marked as executable.</source>
        <translation>%1 ne peut pas être l’émulateur : il n’est pas marqué comme exécutable.</translation>
    </message>
    <message>
        <source>%1 cannot be the emulator: it is not a program (its name ends in none of %2).</source>
        <translation>%1 ne peut pas être l’émulateur : ce n’est pas un programme (son nom ne se termine par aucune de %2).</translation>
    </message>
</context>
<context>
    <name>EmulatorChoice</name>
    <message>
        <source>Emulator…</source>
        <translation>Émulateur…</translation>
    </message>
    <message>
        <source>Use 5200 from PATH (%1)</source>
        <translation>Utiliser le 5200 du PATH (%1)</translation>
    </message>
    <message>
        <source>&amp;Choose emulator…</source>
        <translation>&amp;Choisir l’émulateur…</translation>
    </message>
    <message>
        <source>Play runs %1</source>
        <translation>Jouer lance %1</translation>
    </message>
    <message>
        <source>Play asks before it runs %1</source>
        <translation>Jouer demande avant de lancer %1</translation>
    </message>
    <message>
        <source>The emulator chosen is missing: %1</source>
        <translation>L’émulateur choisi est introuvable : %1</translation>
    </message>
    <message>
        <source>No emulator found</source>
        <translation>Aucun émulateur trouvé</translation>
    </message>
    <message>
        <source>&amp;Use %1 (%2)</source>
        <translation>&amp;Utiliser %1 (%2)</translation>
    </message>
    <message>
        <source>This game plays on %1</source>
        <translation>Ce jeu se joue avec %1</translation>
    </message>
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>Images ROM</translation>
    </message>
    <message>
        <source>Search ROM images</source>
        <translation>Rechercher dans les images ROM</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 doit être un nombre de %2 à %3.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid integer value.</source>
        <translation>%1 : « %2 » n’est pas une valeur entière valide.</translation>
    </message>
    <message>
        <source>%1 was not saved: it held &apos;%2&apos;</source>
        <translation>%1 n’a pas été enregistré : il contenait « %2 »</translation>
    </message>
    <message>
        <source>%1 for %2 was not saved: it held &apos;%3&apos;</source>
        <translation>%1 pour %2 n’a pas été enregistré : il contenait « %3 »</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3 for %4.</source>
        <translation>%1 doit être un nombre de %2 à %3 pour %4.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes: %3 starts only cartridges of 4, 8, 16, 32 or 40 KiB, and this is none of them.</source>
        <translation>%1 fait %2 octets : %3 ne démarre que des cartouches de 4, 8, 16, 32 ou 40 Kio, et ce n’en est aucune.</translation>
    </message>
    <message>
        <source>%1 is %2 bytes, which does not fit the cartridge type the list of known cartridges gives it.</source>
        <translation>%1 fait %2 octets, ce qui ne correspond pas au type de cartouche que lui donne la liste des cartouches connues.</translation>
    </message>
    <message>
        <source>The size of %1 cannot be read, and %2 needs it to know the cartridge&apos;s type.</source>
        <translation>La taille de %1 ne peut pas être lue, et %2 en a besoin pour connaître le type de la cartouche.</translation>
    </message>
    <message>
        <source>The arguments of your command cannot be used: %1.</source>
        <translation>Les arguments de votre commande ne peuvent pas servir : %1.</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
    <message>
        <source>%1 — emulator ended</source>
        <translation>%1 — émulateur terminé</translation>
    </message>
    <message>
        <source>Emulator ended</source>
        <translation>Émulateur terminé</translation>
    </message>
    <message>
        <source>The emulator ended with status %1.</source>
        <translation>L’émulateur s’est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>The emulator was ended by signal %1 (%2).</source>
        <translation>L’émulateur a été arrêté par le signal %1 (%2).</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1.</source>
        <translation>L’émulateur a planté sur l’exception %1.</translation>
    </message>
    <message>
        <source>The emulator crashed with exception %1 (%2).</source>
        <translation>L’émulateur a planté sur l’exception %1 (%2).</translation>
    </message>
    <message>
        <source>No ROM was selected.</source>
        <translation>Aucune ROM n’était sélectionnée.</translation>
    </message>
    <message>
        <source>ROM: %1</source>
        <translation>ROM : %1</translation>
    </message>
    <message>
        <source>Its last messages:</source>
        <translation>Derniers messages de l’émulateur :</translation>
    </message>
    <message>
        <source>MAME found a fault in its own drivers and played nothing.</source>
        <translation>MAME a trouvé une faute dans ses propres pilotes et n’a rien joué.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: $HOME/.mame/roms unless its rompath says otherwise.</source>
        <translation>Il manque à MAME des fichiers dont il a besoin : le BIOS de l’Atari 5200, co19156.u8, qui n’est pas fourni avec MAME. Placez-le dans un dossier nommé a5200 (ou dans a5200.zip) sous l’un des dossiers de ROM de MAME : $HOME/.mame/roms, sauf si son rompath dit autre chose.</translation>
    </message>
    <message>
        <source>MAME is missing files it needs: the Atari 5200 BIOS, co19156.u8, which MAME does not come with. Put it in a folder named a5200 (or in a5200.zip) under one of MAME&apos;s ROM folders: the roms folder beside mame.exe unless its rompath says otherwise.</source>
        <translation>Il manque à MAME des fichiers dont il a besoin : le BIOS de l’Atari 5200, co19156.u8, qui n’est pas fourni avec MAME. Placez-le dans un dossier nommé a5200 (ou dans a5200.zip) sous l’un des dossiers de ROM de MAME : le dossier roms à côté de mame.exe, sauf si son rompath dit autre chose.</translation>
    </message>
    <message>
        <source>MAME stopped on a fatal error.</source>
        <translation>MAME s’est arrêté sur une erreur fatale.</translation>
    </message>
    <message>
        <source>MAME could not load the cartridge: the file cannot be opened, or it is no cartridge image MAME takes.</source>
        <translation>MAME n’a pas pu charger la cartouche : le fichier ne peut pas être ouvert, ou ce n’est pas une image de cartouche que MAME accepte.</translation>
    </message>
    <message>
        <source>This MAME does not know the Atari 5200 (its system a5200).</source>
        <translation>Ce MAME ne connaît pas l’Atari 5200 (son système a5200).</translation>
    </message>
    <message>
        <source>MAME refused an option, on its command line or in its mame.ini.</source>
        <translation>MAME a refusé une option, sur sa ligne de commande ou dans son mame.ini.</translation>
    </message>
</context>
<context>
    <name>forms::ErrorBox</name>
    <message>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>forms::ProgramStarter</name>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
Looked in %2, then PATH (%3).
Reason: %4</source>
        <translation>L’émulateur « %1 » est introuvable ou n’a pas pu être lancé.
Recherché dans %2, puis dans PATH (%3).
Raison : %4</translation>
    </message>
    <message>
        <source>The emulator program &quot;%1&quot; could not be found or started.
It is the one chosen with Emulator… in Play&apos;s menu.
Reason: %2</source>
        <translation>L’émulateur « %1 » est introuvable ou n’a pas pu être lancé.
C’est celui choisi avec « Émulateur… » dans le menu de Jouer.
Raison : %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsShown</name>
    <message>
        <source>&amp;Keep these options for this game</source>
        <translation>&amp;Garder ces options pour ce jeu</translation>
    </message>
    <message>
        <source>&amp;Forget this game&apos;s options</source>
        <translation>&amp;Oublier les options de ce jeu</translation>
    </message>
    <message>
        <source>This game has options of its own: selecting it shows them.</source>
        <translation>Ce jeu a ses propres options : elles s’affichent quand vous le sélectionnez.</translation>
    </message>
    <message>
        <source>16 KiB cartridge of t&amp;wo chips</source>
        <translation>Cartouche de 16 Kio à &amp;deux puces</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of two chips.</source>
        <translation>La liste des cartouches connues indique que cette cartouche est à deux puces.</translation>
    </message>
    <message>
        <source>The list of known cartridges says this cartridge is of one chip.</source>
        <translation>La liste des cartouches connues indique que cette cartouche est à une puce.</translation>
    </message>
</context>
<context>
    <name>OptionsHeading</name>
    <message>
        <source>Options for this folder</source>
        <translation>Options de ce dossier</translation>
    </message>
    <message>
        <source>Options for %1</source>
        <translation>Options de %1</translation>
    </message>
</context>
<context>
    <name>BountyBobOffer</name>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 a besoin de « %2 ».</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Cocher</translation>
    </message>
</context>
<context>
    <name>UserStoreFailure</name>
    <message>
        <source>Your own settings (the games&apos; options, the last folder&apos;s options, the emulator chosen, the programs trusted, the window&apos;s size) could not be saved in %1 (%2). They stay in effect until the program ends.</source>
        <translation>Vos réglages personnels (options des jeux et du dernier dossier, émulateur choisi, programmes approuvés, taille de la fenêtre) n’ont pas pu être enregistrés dans %1 (%2). Ils restent en vigueur jusqu’à la fin du programme.</translation>
    </message>
</context>
<context>
    <name>StartRefusal</name>
    <message>
        <source>%1 cannot be opened: it is neither a ROM image (*.bin, *.a52) nor a folder.</source>
        <translation>Impossible d’ouvrir %1 : ce n’est ni une image ROM (*.bin, *.a52) ni un dossier.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file or folder.</source>
        <translation>Impossible d’ouvrir %1 : ce fichier ou dossier n’existe pas.</translation>
    </message>
    <message>
        <source>The program was started with an argument it does not take: %1</source>
        <translation>Le programme a été lancé avec un argument qu’il n’accepte pas : %1</translation>
    </message>
</context>
<context>
    <name>forms::EmulatorSetupDialog</name>
    <message>
        <source>5200 (the launcher&apos;s own options)</source>
        <translation>5200 (les options du lanceur)</translation>
    </message>
    <message>
        <source>A command of your own</source>
        <translation>Une commande à vous</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Émulateur</translation>
    </message>
    <message>
        <source>{rom} is the game&apos;s full path, {folder} its folder and {name} its file name. Quotes group words; no shell runs it.</source>
        <translation>{rom} est le chemin complet du jeu, {folder} son dossier et {name} son nom de fichier. Les guillemets regroupent les mots ; aucun shell ne l’exécute.</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programme :</translation>
    </message>
    <message>
        <source>&amp;Command line:</source>
        <translation>&amp;Ligne de commande :</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Arguments :</translation>
    </message>
    <message>
        <source>These arguments cannot be used: %1.</source>
        <translation>Ces arguments ne peuvent pas servir : %1.</translation>
    </message>
    <message>
        <source>a &apos; is not closed</source>
        <translation>un &apos; n’est pas fermé</translation>
    </message>
    <message>
        <source>a &quot; is not closed</source>
        <translation>un &quot; n’est pas fermé</translation>
    </message>
    <message>
        <source>it ends in a backslash, which keeps no character</source>
        <translation>ils finissent par une barre oblique inverse, qui ne protège aucun caractère</translation>
    </message>
    <message>
        <source>it has no {rom}, so the emulator would not be given the game</source>
        <translation>il n’y a pas de {rom}, l’émulateur ne recevrait donc pas le jeu</translation>
    </message>
</context>
<context>
    <name>KindOptionsShown</name>
    <message>
        <source>%1 has no such option: it is not passed.</source>
        <translation>%1 n’a pas cette option : elle n’est pas transmise.</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message>
        <source>No game in this folder matches “%1”.</source>
        <translation>Aucun jeu de ce dossier ne correspond à « %1 ».</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>FileNamesShown</name>
    <message>
        <source>Show file &amp;names</source>
        <translation>Afficher les &amp;noms de fichier</translation>
    </message>
</context>
<context>
    <name>forms::KnownCartridgeText</name>
    <message>
        <source>Cartridge of one chip</source>
        <translation>Cartouche à une puce</translation>
    </message>
    <message>
        <source>Cartridge of two chips</source>
        <translation>Cartouche à deux puces</translation>
    </message>
    <message>
        <source>Bounty Bob Strikes Back cartridge</source>
        <translation>Cartouche de Bounty Bob Strikes Back</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>Numéro de série %1</translation>
    </message>
</context>
<context>
    <name>PlayStatus</name>
    <message>
        <source>Running %1</source>
        <translation>Exécution de %1</translation>
    </message>
    <message>
        <source>Running %1 with %2</source>
        <translation>Exécution de %1 avec %2</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <translation>%1 s’est terminé avec le code %2</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2</source>
        <translation>%1 a été arrêté par le signal %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 a planté</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message numerus="yes">
        <source>%n emulators running</source>
        <translation>
            <numerusform>%n émulateur en cours</numerusform>
            <numerusform>%n émulateurs en cours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KnownGamesShown</name>
    <message>
        <source>No titles: install MAME&apos;s software lists (mame-data)</source>
        <translation>Pas de titres : installez les listes de logiciels de MAME (mame-data)</translation>
    </message>
    <message>
        <source>Software list…</source>
        <translation>Liste de logiciels…</translation>
    </message>
    <message>
        <source>Software list</source>
        <translation>Liste de logiciels</translation>
    </message>
    <message>
        <source>MAME software lists (*.xml)</source>
        <translation>Listes de logiciels MAME (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be used as the list of known cartridges: %2</source>
        <translation>%1 ne peut pas servir de liste des cartouches connues : %2</translation>
    </message>
</context>
<context>
    <name>forms::SoftwareListReader</name>
    <message>
        <source>It is not a MAME software list.</source>
        <translation>Ce n’est pas une liste de logiciels MAME.</translation>
    </message>
</context>
</TS>
