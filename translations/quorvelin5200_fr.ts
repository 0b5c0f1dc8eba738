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
</context>
<context>
    <name>EmulatorChoice</name>
    <message>
        <source>Emulator…</source>
        <translation>Émulateur…</translation>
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
</context>
<context>
    <name>TformPrincipal</name>
    <message>
        <source>ROM images</source>
        <translation>Images ROM</translation>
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
</context>
<context>
    <name>forms::EmulatorFailureWindow</name>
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
</TS>
