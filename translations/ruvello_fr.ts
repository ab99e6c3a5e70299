<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Category</name>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>1 Pair</source>
        <translation>1 paire</translation>
    </message>
    <message>
        <source>2 Pairs</source>
        <translation>2 paires</translation>
    </message>
    <message>
        <source>3 Pairs</source>
        <translation>3 paires</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pte suite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gde suite</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Suite 1-6</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>2 brelans</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Zumbo</source>
        <translation>Zumbo</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>Throw</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Throw all six again</source>
        <translation>Relancer les six</translation>
    </message>
    <message>
        <source>Hold %1, throw</source>
        <translation>Garder %1, lancer</translation>
    </message>
    <message>
        <source>Enter %1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1, keep %n throws</source>
        <comment>%1, keep %n throw</comment>
        <translation>
            <numerusform>%1, garder %n lancer</numerusform>
            <numerusform>%1, garder %n lancers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Its only option is --data-folder FOLDER, the folder for cfg.dat and hi.dat.</source>
        <translation>Sa seule option est --data-folder DOSSIER, le dossier de cfg.dat et hi.dat.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 is missing, so it cannot be copied into the data folder %2.</source>
        <translation>Le fichier de données par défaut du jeu %1 est absent, il ne peut donc pas être copié dans le dossier de données %2.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 cannot be read, so it cannot be copied into the data folder %2.</source>
        <translation>Le fichier de données par défaut du jeu %1 est illisible, il ne peut donc pas être copié dans le dossier de données %2.</translation>
    </message>
    <message>
        <source>Installing the game again puts the default files back.</source>
        <translation>Réinstaller le jeu remet les fichiers par défaut en place.</translation>
    </message>
    <message>
        <source>The default %1 cannot be copied into the data folder %2 (%3).</source>
        <translation>Le fichier %1 par défaut ne peut pas être copié dans le dossier de données %2 (%3).</translation>
    </message>
    <message>
        <source>%1, on the way to it,</source>
        <translation>%1, sur le chemin,</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Le dossier de données %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made (%2).</source>
        <translation>Le dossier de données %1 ne peut pas être créé (%2).</translation>
    </message>
    <message>
        <source>The data file %1 cannot be looked at (%2).</source>
        <translation>Le fichier de données %1 ne peut pas être examiné (%2).</translation>
    </message>
    <message>
        <source>The game cannot start: --data-folder is not followed by a folder.</source>
        <translation>Le jeu ne peut pas démarrer&#xa0;: --data-folder n’est suivi d’aucun dossier.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not know the argument &quot;%1&quot;.</source>
        <translation>Le jeu ne peut pas démarrer&#xa0;: il ne connaît pas l’argument «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The game cannot start: the folder after --data-folder is empty.</source>
        <translation>Le jeu ne peut pas démarrer&#xa0;: le dossier après --data-folder est vide.</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est absent</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier est illisible (%1)</translation>
    </message>
    <message numerus="yes">
        <source>the file is empty; it needs %n lines</source>
        <translation>
            <numerusform>le fichier est vide&#xa0;; il lui faut %n ligne</numerusform>
            <numerusform>le fichier est vide&#xa0;; il lui faut %n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has only %n lines and needs %1</source>
        <comment>the file has only %n line and needs %1</comment>
        <translation>
            <numerusform>le fichier n’a que %n ligne et il lui en faut %1</numerusform>
            <numerusform>le fichier n’a que %n lignes et il lui en faut %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is too long (more than %2 bytes)</source>
        <translation>la ligne %1 est trop longue (plus de %2 octets)</translation>
    </message>
    <message>
        <source>line %1 holds a number too large for the game</source>
        <translation>la ligne %1 contient un nombre trop grand pour le jeu</translation>
    </message>
    <message>
        <source>the file cannot be written; any previous file is left as it was</source>
        <translation>le fichier ne peut pas être écrit&#xa0;; un fichier précédent reste tel qu’il était</translation>
    </message>
    <message>
        <source>the file cannot be written (%1); any previous file is left as it was</source>
        <translation>le fichier ne peut pas être écrit (%1)&#xa0;; un fichier précédent reste tel qu’il était</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>le fichier dépasse %1 octets</translation>
    </message>
    <message>
        <source>what it holds cannot be used (%1)</source>
        <translation>son contenu est inutilisable (%1)</translation>
    </message>
    <message>
        <source>unknown problem</source>
        <translation>problème inconnu</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be saved: %2.
Full path: %3</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» n’a pas pu être enregistré&#xa0;: %2.
Chemin complet&#xa0;: %3</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be loaded: %2.
Full path: %3</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» n’a pas pu être chargé&#xa0;: %2.
Chemin complet&#xa0;: %3</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>it</source>
        <translation>il</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 est %2, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 est %2, pas un dossier</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 est un lien vers %2, qui n’existe pas</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 est un lien vers %2, qui est %3, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a folder</source>
        <translation>%1 est un lien vers %2, qui est %3, pas un dossier</translation>
    </message>
    <message>
        <source>it was replaced at every attempt to lock it</source>
        <translation>il a été remplacé à chaque tentative de verrouillage</translation>
    </message>
    <message>
        <source>Ruvello II is already running with the files in %1.
Switch to that window, or end it before starting the game again.</source>
        <translation>Ruvello II tourne déjà avec les fichiers de %1.
Passez à cette fenêtre, ou fermez-la avant de relancer le jeu.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file %1 cannot be locked (%2), so it could not keep a second copy from saving over this one&apos;s files.
Remove it, and start the game again.</source>
        <translation>Le jeu ne peut pas démarrer&#xa0;: son fichier de verrou %1 ne peut pas être verrouillé (%2), il ne pourrait donc pas empêcher une deuxième copie d’enregistrer par-dessus les fichiers de celle-ci.
Supprimez-le, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>The game is not in the statistics.</source>
        <translation>La partie ne figure pas dans les statistiques.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued, and the file could not be moved out of the way: %1</source>
        <translation>La partie inachevée ne peut pas être reprise, et le fichier n’a pas pu être mis de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued; the file is kept as &quot;game.json.bad&quot;.</source>
        <translation>La partie inachevée ne peut pas être reprise&#xa0;; le fichier est gardé sous le nom «&#xa0;game.json.bad&#xa0;».</translation>
    </message>
    <message>
        <source>The game goes on, but it cannot be continued after the program ends until the file can be saved again.</source>
        <translation>La partie continue, mais elle ne pourra pas être reprise après la fermeture du programme tant que le fichier ne pourra pas être de nouveau enregistré.</translation>
    </message>
    <message>
        <source>the rules refuse %1</source>
        <translation>les règles n’acceptent pas ceci&#xa0;: %1</translation>
    </message>
    <message>
        <source>The new setting holds until the game is closed; it is saved again at the next change and at Exit.</source>
        <translation>Le nouveau réglage vaut jusqu’à la fermeture du jeu&#xa0;; il est de nouveau enregistré au prochain changement et en quittant.</translation>
    </message>
    <message>
        <source>Move it out of the way, or delete it: without it the game starts with the classic computer player and keeps the next choice in a new %1.</source>
        <translation>Mettez-le de côté, ou supprimez-le&#xa0;: sans lui, le jeu démarre avec le joueur machine classique et garde le prochain choix dans un nouveau %1.</translation>
    </message>
    <message>
        <source>Start the game again: the next start copies in the default from %1.</source>
        <translation>Relancez le jeu&#xa0;: le prochain démarrage copie le fichier par défaut depuis %1.</translation>
    </message>
    <message>
        <source>Put a file where the link points, or delete the link: the next start copies in the default from %1.</source>
        <translation>Placez un fichier là où pointe le lien, ou supprimez le lien&#xa0;: le prochain démarrage copie le fichier par défaut depuis %1.</translation>
    </message>
    <message>
        <source>To start again with the default file, delete or rename it: the next start copies in the default from %1.</source>
        <translation>Pour repartir du fichier par défaut, supprimez-le ou renommez-le&#xa0;: le prochain démarrage copie le fichier par défaut depuis %1.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 there, or start the game with the ruvello command, which copies it in.</source>
        <translation>Placez-y une copie du fichier %1 par défaut du jeu, ou lancez le jeu avec la commande ruvello, qui l’y copie.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 where the link points, or in place of the link.</source>
        <translation>Placez une copie du fichier %1 par défaut du jeu là où pointe le lien, ou à la place du lien.</translation>
    </message>
    <message>
        <source>Move it out of the way, and put a copy of the game&apos;s default %1 in its place.</source>
        <translation>Mettez-le de côté, et placez à sa place une copie du fichier %1 par défaut du jeu.</translation>
    </message>
    <message>
        <source>Let this user read the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Permettez à cet utilisateur de lire le fichier, ou remplacez-le par une copie du fichier %1 par défaut du jeu.</translation>
    </message>
    <message>
        <source>Mend the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Réparez le fichier, ou remplacez-le par une copie du fichier %1 par défaut du jeu.</translation>
    </message>
    <message>
        <source>the places won</source>
        <translation>les places gagnées</translation>
    </message>
    <message>
        <source>changed settings</source>
        <translation>les réglages modifiés</translation>
    </message>
    <message>
        <source>the choice of computer player</source>
        <translation>le choix du joueur machine</translation>
    </message>
    <message>
        <source>an unfinished game</source>
        <translation>une partie inachevée</translation>
    </message>
    <message>
        <source>the games played</source>
        <translation>les parties jouées</translation>
    </message>
    <message>
        <source>the names of the last game</source>
        <translation>les noms de la dernière partie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced (%2)</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être remplacé (%2)</translation>
    </message>
    <message>
        <source>The data files in %1 cannot be saved: %2.
The game can be played, but %3 will not be kept.</source>
        <translation>Les fichiers de données de %1 ne peuvent pas être enregistrés&#xa0;: %2.
Le jeu peut être joué, mais ceci ne sera pas conservé&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The game cannot start: --language is not followed by a language.</source>
        <translation>Le jeu ne peut pas démarrer&#xa0;: --language n’est suivi d’aucune langue.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not speak the language &quot;%1&quot; that --language names (it speaks en, de, fr, sv and es).</source>
        <translation>Le jeu ne peut pas démarrer&#xa0;: il ne parle pas la langue «&#xa0;%1&#xa0;» que nomme --language (il parle en, de, fr, sv et es).</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>pas de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not %3 to %4</source>
        <translation>«&#xa0;%1&#xa0;» vaut %2, pas %3 à %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un texte</translation>
    </message>
    <message>
        <source>&quot;held&quot; is not a list of dice</source>
        <translation>«&#xa0;held&#xa0;» n’est pas une liste de dés</translation>
    </message>
    <message>
        <source>a held die is not a whole number</source>
        <translation>un dé gardé n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>a held die is %1, not 1 to 6</source>
        <translation>un dé gardé vaut %1, pas 1 à 6</translation>
    </message>
    <message>
        <source>&quot;faces&quot; is not a list of six faces</source>
        <translation>«&#xa0;faces&#xa0;» n’est pas une liste de six faces</translation>
    </message>
    <message>
        <source>a face is not a whole number</source>
        <translation>une face n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>a face is %1, not 1 to 6</source>
        <translation>une face vaut %1, pas 1 à 6</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no category</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une catégorie</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>pas un coup</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no move</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un coup</translation>
    </message>
    <message>
        <source>not a game: no object of names and values</source>
        <translation>pas une partie&#xa0;: aucun objet de noms et de valeurs</translation>
    </message>
    <message>
        <source>format %1 is not one this program reads</source>
        <translation>ce programme ne lit pas le format %1</translation>
    </message>
    <message>
        <source>&quot;seats&quot; is not a list of 1 to 4 names</source>
        <translation>«&#xa0;seats&#xa0;» n’est pas une liste de 1 à 4 noms</translation>
    </message>
    <message>
        <source>a seat&apos;s name is not a text</source>
        <translation>le nom d’une place n’est pas un texte</translation>
    </message>
    <message>
        <source>&quot;computerPlayers&quot; is &quot;%1&quot;, not &quot;classic&quot;, &quot;strong&quot; or &quot;expert&quot;</source>
        <translation>«&#xa0;computerPlayers&#xa0;» vaut «&#xa0;%1&#xa0;», pas «&#xa0;classic&#xa0;», «&#xa0;strong&#xa0;» ou «&#xa0;expert&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;moves&quot; is not a list</source>
        <translation>«&#xa0;moves&#xa0;» n’est pas une liste</translation>
    </message>
    <message>
        <source>move %1: </source>
        <translation>coup %1&#xa0;: </translation>
    </message>
    <message>
        <source>it is no JSON text</source>
        <translation>ce n’est pas du texte JSON</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it cannot be opened to add to it</source>
        <translation>il ne peut pas être ouvert pour y ajouter</translation>
    </message>
    <message>
        <source>the disk took only part of the game</source>
        <translation>le disque n’a pris qu’une partie de la partie</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player:%1 reached the %2 place!</source>
        <translation>%1 atteint la place %2 !</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Continue the unfinished game of %1 (round %2 of %3)?</source>
        <translation>Reprendre la partie inachevée de %1 (tour %2 sur %3) ?</translation>
    </message>
    <message>
        <source>a throw outside a seat&apos;s turn</source>
        <translation>un lancer hors du tour d’une place</translation>
    </message>
    <message>
        <source>a throw with the stock of seat %1 used up</source>
        <translation>un lancer alors que la réserve de la place %1 est épuisée</translation>
    </message>
    <message>
        <source>a die with no face 1 to 6</source>
        <translation>un dé sans face de 1 à 6</translation>
    </message>
    <message>
        <source>a die held before the turn&apos;s first throw</source>
        <translation>un dé gardé avant le premier lancer du tour</translation>
    </message>
    <message>
        <source>a held die that changed its face</source>
        <translation>un dé gardé qui a changé de face</translation>
    </message>
    <message>
        <source>dice held outside the time between throws</source>
        <translation>des dés gardés en dehors du moment entre deux lancers</translation>
    </message>
    <message>
        <source>an entry of seat %1 while seat %2 is on turn</source>
        <translation>une inscription de la place %1 pendant le tour de la place %2</translation>
    </message>
    <message>
        <source>an entry that the sheet or the dice refuse</source>
        <translation>une inscription que la feuille ou les dés refusent</translation>
    </message>
    <message>
        <source>an entry of %1 where the dice score %2</source>
        <translation>une inscription de %1 là où les dés valent %2</translation>
    </message>
    <message>
        <source>an Undo with no entry to take back</source>
        <translation>une annulation sans inscription à reprendre</translation>
    </message>
    <message>
        <source>a throw</source>
        <translation>un lancer</translation>
    </message>
    <message>
        <source>a hold</source>
        <translation>des dés gardés</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>une inscription</translation>
    </message>
    <message>
        <source>an Undo</source>
        <translation>une annulation</translation>
    </message>
    <message>
        <source>an answer</source>
        <translation>une réponse</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>un conseil</translation>
    </message>
    <message>
        <source>the set-up holds %1 seats, not 1 to 4</source>
        <translation>la mise en place compte %1 places, pas 1 à 4</translation>
    </message>
    <message>
        <source>move %1 (%2) after the game&apos;s end</source>
        <translation>coup %1 (%2) après la fin de la partie</translation>
    </message>
    <message>
        <source>move %1 (%2): %3</source>
        <translation>coup %1 (%2)&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>Hi-score list</name>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2 less</source>
        <translation>%1, moins %2</translation>
    </message>
    <message>
        <source>No game is being played: &quot;&amp;New game&quot; (F2) starts one.</source>
        <translation>Aucune partie en cours : « &amp;Nouvelle partie » (F2) en commence une.</translation>
    </message>
    <message>
        <source>The computer plays this seat.</source>
        <translation>La machine joue cette place.</translation>
    </message>
    <message>
        <source>No throw is left for this turn.</source>
        <translation>Il ne reste aucun lancer pour ce tour.</translation>
    </message>
    <message>
        <source>Throw first: a turn begins with a throw of all six dice.</source>
        <translation>Lancez d’abord : un tour commence par un lancer des six dés.</translation>
    </message>
    <message>
        <source>Expected Total sum: %1</source>
        <translation>Total attendu : %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Hi-score list</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Undo in games with Computer</source>
        <translation>&amp;Annulation dans les parties contre la machine</translation>
    </message>
    <message>
        <source>&amp;Tip</source>
        <translation>&amp;Exemple</translation>
    </message>
    <message>
        <source>&amp;Dices</source>
        <translation>&amp;Dés</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lents</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyens</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapides</translation>
    </message>
    <message>
        <source>&amp;Time delay between CMP turns</source>
        <translation>&amp;Pause entre les tours de la machine</translation>
    </message>
    <message>
        <source>&amp;Long</source>
        <translation>&amp;Longue</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Short</source>
        <translation>&amp;Courte</translation>
    </message>
    <message>
        <source>Computer &amp;players</source>
        <translation>&amp;Joueurs machine</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Fort</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>None held</source>
        <translation>Aucun dé gardé</translation>
    </message>
    <message>
        <source>Held:%1</source>
        <translation>Gardés :%1</translation>
    </message>
    <message>
        <source>%1&apos;s %2 taken back</source>
        <translation>%1 : %2 repris</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %2, %n points</source>
        <comment>%1 entered %2, %n point</comment>
        <translation>
            <numerusform>%1 inscrit %2, %n point</numerusform>
            <numerusform>%1 inscrit %2, %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>, held:%1</source>
        <translation>, gardés :%1</translation>
    </message>
    <message>
        <source>no throws left</source>
        <translation>aucun lancer restant</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left</source>
        <comment>%n throw left</comment>
        <translation>
            <numerusform>%n lancer restant</numerusform>
            <numerusform>%n lancers restants</numerusform>
        </translation>
    </message>
    <message>
        <source>New game: %1</source>
        <translation>Nouvelle partie : %1</translation>
    </message>
    <message>
        <source>Game over:%1</source>
        <translation>Fin de partie :%1</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2</source>
        <translation>À %1 de jouer, %2</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Conseil :</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %n categories</source>
        <comment>%1 entered %n category</comment>
        <translation>
            <numerusform>%1 inscrit %n catégorie</numerusform>
            <numerusform>%1 inscrit %n catégories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <comment>%n throw</comment>
        <translation>
            <numerusform>%n lancer</numerusform>
            <numerusform>%n lancers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Number</name>
    <message>
        <source>.</source>
        <comment>the decimal separator</comment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review of the game</source>
        <translation>Analyse de la partie</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Jets</translation>
    </message>
    <message>
        <source>Move made</source>
        <translation>Coup joué</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Meilleur coup</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bon</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>imprécision</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>gaffe</translation>
    </message>
    <message>
        <source>No throw yet.</source>
        <translation>Pas encore de lancer.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions, %1 points given away (%2 a decision)</source>
        <comment>%n decision, %1 points given away (%2 a decision)</comment>
        <translation>
            <numerusform>%n décision, %1 points perdus (%2 par décision)</numerusform>
            <numerusform>%n décisions, %1 points perdus (%2 par décision)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hints asked</source>
        <comment>, %n hint asked</comment>
        <translation>
            <numerusform>, %n conseil demandé</numerusform>
            <numerusform>, %n conseils demandés</numerusform>
        </translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: Total sum %4.</source>
        <translation>Attendu au départ %1, les dés %2, les décisions %3 : total %4.</translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: expected now %4.</source>
        <translation>Attendu au départ %1, les dés %2, les décisions %3 : attendu maintenant %4.</translation>
    </message>
    <message>
        <source>best: nothing given away; good: under 1 point; inaccuracy: under 3 points; mistake: under 8 points; blunder: 8 points or more.</source>
        <translation>meilleur : rien de perdu ; bon : moins de 1 point ; imprécision : moins de 3 points ; erreur : moins de 8 points ; gaffe : 8 points ou plus.</translation>
    </message>
    <message>
        <source>Ruvello II: the review of a game</source>
        <translation>Ruvello II : analyse d’une partie</translation>
    </message>
    <message>
        <source>The Total sum expected through the game</source>
        <translation>Le total attendu au fil de la partie</translation>
    </message>
    <message>
        <source>Decisions of %1</source>
        <translation>Décisions de %1</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Enregistrer l’analyse</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>The dice showing 1, added up</source>
        <translation>Les dés montrant 1, additionnés</translation>
    </message>
    <message>
        <source>The dice showing 2, added up</source>
        <translation>Les dés montrant 2, additionnés</translation>
    </message>
    <message>
        <source>The dice showing 3, added up</source>
        <translation>Les dés montrant 3, additionnés</translation>
    </message>
    <message>
        <source>The dice showing 4, added up</source>
        <translation>Les dés montrant 4, additionnés</translation>
    </message>
    <message>
        <source>The dice showing 5, added up</source>
        <translation>Les dés montrant 5, additionnés</translation>
    </message>
    <message>
        <source>The dice showing 6, added up</source>
        <translation>Les dés montrant 6, additionnés</translation>
    </message>
    <message>
        <source>Two alike: 2 × the face, the highest pair</source>
        <translation>Deux identiques : 2 × la face, la plus haute paire</translation>
    </message>
    <message>
        <source>Two different pairs: 2 × both faces, highest two</source>
        <translation>Deux paires différentes : 2 × les deux faces, les plus hautes</translation>
    </message>
    <message>
        <source>Three pairs of different faces, 2 + 2 + 2 (not 4 + 2): all six added up</source>
        <translation>Trois paires de faces différentes, 2 + 2 + 2 (pas 4 + 2) : les six additionnés</translation>
    </message>
    <message>
        <source>Three alike: 3 × the face, the highest three</source>
        <translation>Brelan, trois identiques : 3 × la face, le plus haut</translation>
    </message>
    <message>
        <source>Four alike: 4 × the face</source>
        <translation>Carré, quatre identiques : 4 × la face</translation>
    </message>
    <message>
        <source>Five alike: 5 × the face</source>
        <translation>Quinte, cinq identiques : 5 × la face</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5, the sixth die free: 15</source>
        <translation>Petite suite 1, 2, 3, 4 et 5, le sixième dé libre : 15</translation>
    </message>
    <message>
        <source>2, 3, 4, 5 and 6, the sixth die free: 20</source>
        <translation>Grande suite 2, 3, 4, 5 et 6, le sixième dé libre : 20</translation>
    </message>
    <message>
        <source>1, 2, 3, 4, 5 and 6: 25</source>
        <translation>Suite complète 1, 2, 3, 4, 5 et 6 : 25</translation>
    </message>
    <message>
        <source>Three alike and a pair of another face (4 + 2, 3 + 3 too): 3 × higher three + 2 × pair</source>
        <translation>Un brelan et une paire d’une autre face (4 + 2, 3 + 3 aussi) : 3 × brelan + 2 × paire</translation>
    </message>
    <message>
        <source>Three of one face and three of another, 3 + 3: all six added up</source>
        <translation>Deux brelans de faces différentes, 3 + 3 : les six additionnés</translation>
    </message>
    <message>
        <source>A four and a pair of another face: all six dice</source>
        <translation>Un carré et une paire d’une autre face : les six dés</translation>
    </message>
    <message>
        <source>Any dice: all six added up</source>
        <translation>Des dés quelconques : les six additionnés</translation>
    </message>
    <message>
        <source>All six alike: 50</source>
        <translation>Six identiques : 50</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Lancers</translation>
    </message>
    <message>
        <source>Every turn adds 3 throws to your stock, and throws you do not use stay in it for later turns. A throw rolls the dice you do not hold.</source>
        <translation>Chaque tour ajoute 3 lancers à votre réserve, et les lancers que vous n’utilisez pas y restent pour les tours suivants. Un lancer fait rouler les dés que vous ne gardez pas.</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>After a throw, click a die or press its number, 1 to 6, to hold it: it turns red and stays as it is. Click it again to let it go; the broom, &quot;Reset hold&quot;, lets all dice go.</source>
        <translation>Après un lancer, cliquez sur un dé ou tapez son numéro, 1 à 6, pour le garder : il devient rouge et reste tel quel. Cliquez de nouveau pour le libérer ; le balai, « Tout libérer », libère tous les dés.</translation>
    </message>
    <message>
        <source>Entering</source>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>Dark red captions mark the combinations the dice form. Click an open category to enter the dice there and end your turn; dice that do not form it score 0 in it. The game ends when the player whose turn comes has filled all twenty.</source>
        <translation>Les noms en rouge foncé marquent les combinaisons que forment les dés. Cliquez sur une catégorie libre pour y inscrire les dés et finir votre tour ; des dés qui ne la forment pas y marquent 0. La partie se termine quand le joueur dont vient le tour a rempli les vingt.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Sum adds up the categories 1 to 6. A Sum above 83 earns a Bonus of 50: four of each face, 4 + 8 + 12 + 16 + 20 + 24 = 84, just make it. Total sum adds Sum, Bonus and the combinations.</source>
        <translation>Somme additionne les catégories 1 à 6. Une Somme de plus de 83 rapporte un Bonus de 50 : quatre de chaque face, 4 + 8 + 12 + 16 + 20 + 24 = 84, y suffisent tout juste. Total additionne Somme, Bonus et les combinaisons.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Places de la machine</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>After you enter, until the next throw, the life buoy takes the entry back and gives you the turn again, with the same dice and throws left.</source>
        <translation>Après une inscription, jusqu’au lancer suivant, la bouée reprend l’inscription et vous rend le tour, avec les mêmes dés et lancers restants.</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>lance</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <translation>1 à 6</translation>
    </message>
    <message>
        <source>hold or let go of a die</source>
        <translation>garder ou libérer un dé</translation>
    </message>
    <message>
        <source>the coach&apos;s best moves</source>
        <translation>les conseils du coach</translation>
    </message>
    <message>
        <source>Tab, Space</source>
        <translation>Tab, Espace</translation>
    </message>
    <message>
        <source>go to and press a button</source>
        <translation>aller à un bouton, l’activer</translation>
    </message>
    <message>
        <source>these rules</source>
        <translation>ces règles</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <source>hi-score list</source>
        <translation>meilleurs scores</translation>
    </message>
    <message>
        <source>Exit, keeping the hi-scores and settings</source>
        <translation>Quitter, en gardant scores et réglages</translation>
    </message>
    <message>
        <source>These dice score %1 here.</source>
        <translation>Ces dés marquent %1 ici.</translation>
    </message>
    <message>
        <source>Click, or press %1, to hold this die or let it go.</source>
        <translation>Cliquez, ou tapez %1, pour garder ce dé ou le libérer.</translation>
    </message>
    <message>
        <source>Throws the dice you do not hold (key K).</source>
        <translation>Lance les dés que vous ne gardez pas (touche K).</translation>
    </message>
    <message>
        <source>Lets all held dice go.</source>
        <translation>Libère tous les dés gardés.</translation>
    </message>
    <message>
        <source>Takes back the last entry.</source>
        <translation>Reprend la dernière inscription.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Tick &quot;Computer&quot; in the set-up, or name a seat D1 to D4: the computer plays it, by the classic rules, as the strong player or the expert (Settings, &quot;Computer players&quot;). With &quot;Undo in games with Computer&quot; it asks first whether to keep your entry. &quot;Hint&quot; shows the expert&apos;s best moves: exact with 8 or fewer open, before that about 0.3 points off.</source>
        <translation>Cochez « Machine » en début de partie, ou nommez une place D1 à D4 : la machine la joue, selon les règles classiques, en joueur fort ou en expert (Réglages, « Joueurs machine »). Avec « Annulation dans les parties contre la machine », elle demande d’abord si vous gardez votre inscription. « Conseil » montre les meilleurs coups de l’expert : exacts avec 8 cases ouvertes ou moins, avant cela à 0,3 point près environ.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, vaut %2</translation>
    </message>
    <message>
        <source>Marked: the dice score here</source>
        <translation>Marquée : les dés marquent ici</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1 : %2</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>pas lancé</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Tip: %1</source>
        <translation>Exemple : %1</translation>
    </message>
    <message>
        <source>Tip, die %1: %2</source>
        <translation>Exemple, dé %1 : %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
    <message>
        <source>Has the turn</source>
        <translation>À son tour</translation>
    </message>
</context>
<context>
    <name>Start notice</name>
    <message>
        <source>Welcome to Ruvello II!</source>
        <translation>Bienvenue dans Ruvello II !</translation>
    </message>
    <message>
        <source>A game of six dice for one to four players; any seat can be played by the computer (names D1 to D4).</source>
        <translation>Un jeu de six dés pour un à quatre joueurs ; la machine peut jouer n’importe quelle place (noms D1 à D4).</translation>
    </message>
    <message>
        <source>• File, New game (F2) starts a game.</source>
        <translation>• Fichier, Nouvelle partie (F2) commence une partie.</translation>
    </message>
    <message>
        <source>• Throw (or the key K) throws every die you do not hold. Click a die (or press 1 to 6) to hold it: held dice turn red.</source>
        <translation>• Lancer (ou la touche K) lance tous les dés que vous ne gardez pas. Cliquez sur un dé (ou tapez 1 à 6) pour le garder : les dés gardés deviennent rouges.</translation>
    </message>
    <message>
        <source>• Click a category to enter your dice. Throws you leave unused are kept for your later turns.</source>
        <translation>• Cliquez sur une catégorie pour y inscrire vos dés. Les lancers inutilisés sont gardés pour vos tours suivants.</translation>
    </message>
    <message>
        <source>Press OK to begin.</source>
        <translation>Appuyez sur OK pour commencer.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games by Total sum</source>
        <translation>Parties par total</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pire</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Points given away a decision</source>
        <translation>Points perdus par décision</translation>
    </message>
    <message>
        <source>What the dice gave a game</source>
        <translation>Ce que les dés ont donné par partie</translation>
    </message>
    <message>
        <source>Points given away a decision, last games</source>
        <translation>Points perdus par décision, dernières parties</translation>
    </message>
    <message>
        <source>Games, the latest first</source>
        <translation>Parties, la dernière d’abord</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aucune partie terminée pour l’instant.</translation>
    </message>
    <message>
        <source>Games of %1, the latest first</source>
        <translation>Parties de %1, la dernière en premier</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of &quot;%1&quot; could not be read (%2).</source>
        <comment>%n line of &quot;%1&quot; could not be read (%2).</comment>
        <translation>
            <numerusform>%n ligne de « %1 » n’a pas pu être lue (%2).</numerusform>
            <numerusform>%n lignes de « %1 » n’ont pas pu être lues (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games are left out: the rules refuse them.</source>
        <comment>%n game is left out: the rules refuse them.</comment>
        <translation>
            <numerusform>%n partie est laissée de côté : les règles la refusent.</numerusform>
            <numerusform>%n parties sont laissées de côté : les règles les refusent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total sum</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Le jeu parlera %1 dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Best moves, and the Total sum each expects</source>
        <translation>Meilleurs coups et le Total attendu de chacun</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>High score 1-10</source>
        <translation>Meilleurs 1-10</translation>
    </message>
    <message>
        <source>Throws left:</source>
        <translation>Il reste :</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset hold</source>
        <translation>Tout libérer</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Hi-score list</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Hi-score </source>
        <translation>Meilleur score </translation>
    </message>
    <message>
        <source>Are you satisfied with your selection?</source>
        <translation>Êtes-vous satisfait de votre choix ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>This option can  be disabled in the settings menu</source>
        <translation>Cette question peut être désactivée dans le menu Réglages</translation>
    </message>
    <message>
        <source>Reset the hi-score list? All 100 places will be lost.</source>
        <translation>Effacer les meilleurs scores ? Les 100 places seront perdues.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Player %1 is the computer</source>
        <translation>Le joueur %1 est la machine</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Analyser la partie</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
