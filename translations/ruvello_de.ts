<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>1 Paar</translation>
    </message>
    <message>
        <source>2 Pairs</source>
        <translation>2 Paare</translation>
    </message>
    <message>
        <source>3 Pairs</source>
        <translation>3 Paare</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>3er-Pasch</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>4er-Pasch</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>5er-Pasch</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Kl. Straße</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gr. Straße</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volle Str.</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>2 Drillinge</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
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
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Throw all six again</source>
        <translation>Alle sechs neu würfeln</translation>
    </message>
    <message>
        <source>Hold %1, throw</source>
        <translation>%1 halten, würfeln</translation>
    </message>
    <message>
        <source>Enter %1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1, keep %n throws</source>
        <comment>%1, keep %n throw</comment>
        <translation>
            <numerusform>%1, %n Wurf sparen</numerusform>
            <numerusform>%1, %n Würfe sparen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Its only option is --data-folder FOLDER, the folder for cfg.dat and hi.dat.</source>
        <translation>Seine einzige Option ist --data-folder ORDNER, der Ordner für cfg.dat und hi.dat.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 is missing, so it cannot be copied into the data folder %2.</source>
        <translation>Die mitgelieferte Datendatei %1 des Spiels fehlt, daher kann sie nicht in den Datenordner %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 cannot be read, so it cannot be copied into the data folder %2.</source>
        <translation>Die mitgelieferte Datendatei %1 des Spiels ist nicht lesbar, daher kann sie nicht in den Datenordner %2 kopiert werden.</translation>
    </message>
    <message>
        <source>Installing the game again puts the default files back.</source>
        <translation>Wird das Spiel neu installiert, sind die mitgelieferten Dateien wieder da.</translation>
    </message>
    <message>
        <source>The default %1 cannot be copied into the data folder %2 (%3).</source>
        <translation>Die mitgelieferte %1 kann nicht in den Datenordner %2 kopiert werden (%3).</translation>
    </message>
    <message>
        <source>%1, on the way to it,</source>
        <translation>%1 auf dem Weg dorthin</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made (%2).</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>The data file %1 cannot be looked at (%2).</source>
        <translation>Die Datendatei %1 kann nicht geprüft werden (%2).</translation>
    </message>
    <message>
        <source>The game cannot start: --data-folder is not followed by a folder.</source>
        <translation>Das Spiel kann nicht starten: Auf --data-folder folgt kein Ordner.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not know the argument &quot;%1&quot;.</source>
        <translation>Das Spiel kann nicht starten: Es kennt das Argument „%1“ nicht.</translation>
    </message>
    <message>
        <source>The game cannot start: the folder after --data-folder is empty.</source>
        <translation>Das Spiel kann nicht starten: Der Ordner nach --data-folder ist leer.</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei ist nicht lesbar</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei ist nicht lesbar (%1)</translation>
    </message>
    <message numerus="yes">
        <source>the file is empty; it needs %n lines</source>
        <translation>
            <numerusform>die Datei ist leer; sie braucht %n Zeile</numerusform>
            <numerusform>die Datei ist leer; sie braucht %n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has only %n lines and needs %1</source>
        <comment>the file has only %n line and needs %1</comment>
        <translation>
            <numerusform>die Datei hat nur %n Zeile und braucht %1</numerusform>
            <numerusform>die Datei hat nur %n Zeilen und braucht %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is too long (more than %2 bytes)</source>
        <translation>Zeile %1 ist zu lang (mehr als %2 Bytes)</translation>
    </message>
    <message>
        <source>line %1 holds a number too large for the game</source>
        <translation>Zeile %1 enthält eine Zahl, die für das Spiel zu groß ist</translation>
    </message>
    <message>
        <source>the file cannot be written; any previous file is left as it was</source>
        <translation>die Datei kann nicht geschrieben werden; eine frühere Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>the file cannot be written (%1); any previous file is left as it was</source>
        <translation>die Datei kann nicht geschrieben werden (%1); eine frühere Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>die Datei ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>what it holds cannot be used (%1)</source>
        <translation>ihr Inhalt ist nicht verwendbar (%1)</translation>
    </message>
    <message>
        <source>unknown problem</source>
        <translation>unbekanntes Problem</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be saved: %2.
Full path: %3</source>
        <translation>Die Datendatei „%1“ konnte nicht gespeichert werden: %2.
Vollständiger Pfad: %3</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be loaded: %2.
Full path: %3</source>
        <translation>Die Datendatei „%1“ konnte nicht geladen werden: %2.
Vollständiger Pfad: %3</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>it</source>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 ist %2, keine Datei</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 ist %2, kein Ordner</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 ist ein Link auf %2, das nicht existiert</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 ist ein Link auf %2, das %3 ist, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a folder</source>
        <translation>%1 ist ein Link auf %2, das %3 ist, kein Ordner</translation>
    </message>
    <message>
        <source>it was replaced at every attempt to lock it</source>
        <translation>sie wurde bei jedem Versuch, sie zu sperren, ersetzt</translation>
    </message>
    <message>
        <source>Ruvello II is already running with the files in %1.
Switch to that window, or end it before starting the game again.</source>
        <translation>Ruvello II läuft schon mit den Dateien in %1.
Wechsle zu diesem Fenster oder beende es, bevor du das Spiel wieder startest.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file %1 cannot be locked (%2), so it could not keep a second copy from saving over this one&apos;s files.
Remove it, and start the game again.</source>
        <translation>Das Spiel kann nicht starten: Seine Sperrdatei %1 lässt sich nicht sperren (%2), also könnte es eine zweite Kopie nicht daran hindern, über die Dateien dieser zu speichern.
Entferne sie und starte das Spiel noch einmal.</translation>
    </message>
    <message>
        <source>The game is not in the statistics.</source>
        <translation>Das Spiel fehlt in der Statistik.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued, and the file could not be moved out of the way: %1</source>
        <translation>Das unterbrochene Spiel kann nicht fortgesetzt werden, und die Datei ließ sich nicht beiseitelegen: %1</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued; the file is kept as &quot;game.json.bad&quot;.</source>
        <translation>Das unterbrochene Spiel kann nicht fortgesetzt werden; die Datei bleibt als „game.json.bad“ erhalten.</translation>
    </message>
    <message>
        <source>The game goes on, but it cannot be continued after the program ends until the file can be saved again.</source>
        <translation>Das Spiel geht weiter, kann aber nach dem Ende des Programms erst fortgesetzt werden, wenn sich die Datei wieder speichern lässt.</translation>
    </message>
    <message>
        <source>the rules refuse %1</source>
        <translation>die Regeln lassen nicht zu: %1</translation>
    </message>
    <message>
        <source>The new setting holds until the game is closed; it is saved again at the next change and at Exit.</source>
        <translation>Die neue Einstellung gilt, bis das Spiel geschlossen wird; sie wird bei der nächsten Änderung und beim Beenden erneut gespeichert.</translation>
    </message>
    <message>
        <source>Move it out of the way, or delete it: without it the game starts with the classic computer player and keeps the next choice in a new %1.</source>
        <translation>Lege sie beiseite oder lösche sie: Ohne sie startet das Spiel mit dem klassischen Computerspieler und speichert die nächste Wahl in einer neuen %1.</translation>
    </message>
    <message>
        <source>Start the game again: the next start copies in the default from %1.</source>
        <translation>Starte das Spiel noch einmal: Der nächste Start kopiert die mitgelieferte Datei aus %1 herein.</translation>
    </message>
    <message>
        <source>Put a file where the link points, or delete the link: the next start copies in the default from %1.</source>
        <translation>Lege eine Datei dorthin, wohin der Link zeigt, oder lösche den Link: Der nächste Start kopiert die mitgelieferte Datei aus %1 herein.</translation>
    </message>
    <message>
        <source>To start again with the default file, delete or rename it: the next start copies in the default from %1.</source>
        <translation>Um wieder mit der mitgelieferten Datei zu beginnen, lösche sie oder benenne sie um: Der nächste Start kopiert die mitgelieferte Datei aus %1 herein.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 there, or start the game with the ruvello command, which copies it in.</source>
        <translation>Lege eine Kopie der mitgelieferten %1 des Spiels dorthin, oder starte das Spiel mit dem Befehl ruvello, der sie hereinkopiert.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 where the link points, or in place of the link.</source>
        <translation>Lege eine Kopie der mitgelieferten %1 des Spiels dorthin, wohin der Link zeigt, oder an die Stelle des Links.</translation>
    </message>
    <message>
        <source>Move it out of the way, and put a copy of the game&apos;s default %1 in its place.</source>
        <translation>Lege es beiseite und lege eine Kopie der mitgelieferten %1 des Spiels an seine Stelle.</translation>
    </message>
    <message>
        <source>Let this user read the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Erlaube diesem Benutzer, die Datei zu lesen, oder ersetze sie durch eine Kopie der mitgelieferten %1 des Spiels.</translation>
    </message>
    <message>
        <source>Mend the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Repariere die Datei oder ersetze sie durch eine Kopie der mitgelieferten %1 des Spiels.</translation>
    </message>
    <message>
        <source>the places won</source>
        <translation>die errungenen Plätze</translation>
    </message>
    <message>
        <source>changed settings</source>
        <translation>geänderte Einstellungen</translation>
    </message>
    <message>
        <source>the choice of computer player</source>
        <translation>die Wahl des Computerspielers</translation>
    </message>
    <message>
        <source>an unfinished game</source>
        <translation>ein unterbrochenes Spiel</translation>
    </message>
    <message>
        <source>the games played</source>
        <translation>die gespielten Spiele</translation>
    </message>
    <message>
        <source>the names of the last game</source>
        <translation>die Namen des letzten Spiels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced</source>
        <translation>„%1“ kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced (%2)</source>
        <translation>„%1“ kann nicht ersetzt werden (%2)</translation>
    </message>
    <message>
        <source>The data files in %1 cannot be saved: %2.
The game can be played, but %3 will not be kept.</source>
        <translation>Die Datendateien in %1 lassen sich nicht speichern: %2.
Das Spiel ist spielbar, aber Folgendes wird nicht gespeichert: %3.</translation>
    </message>
    <message>
        <source>The game cannot start: --language is not followed by a language.</source>
        <translation>Das Spiel kann nicht starten: Auf --language folgt keine Sprache.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not speak the language &quot;%1&quot; that --language names (it speaks en, de, fr, sv and es).</source>
        <translation>Das Spiel kann nicht starten: Es spricht die Sprache „%1“ nicht, die --language nennt (es spricht en, de, fr, sv und es).</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>kein „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>„%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not %3 to %4</source>
        <translation>„%1“ ist %2, nicht %3 bis %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>„%1“ ist kein Text</translation>
    </message>
    <message>
        <source>&quot;held&quot; is not a list of dice</source>
        <translation>„held“ ist keine Liste von Würfeln</translation>
    </message>
    <message>
        <source>a held die is not a whole number</source>
        <translation>ein gehaltener Würfel ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>a held die is %1, not 1 to 6</source>
        <translation>ein gehaltener Würfel ist %1, nicht 1 bis 6</translation>
    </message>
    <message>
        <source>&quot;faces&quot; is not a list of six faces</source>
        <translation>„faces“ ist keine Liste von sechs Augenzahlen</translation>
    </message>
    <message>
        <source>a face is not a whole number</source>
        <translation>eine Augenzahl ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>a face is %1, not 1 to 6</source>
        <translation>eine Augenzahl ist %1, nicht 1 bis 6</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no category</source>
        <translation>„%1“ ist keine Kategorie</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no move</source>
        <translation>„%1“ ist kein Zug</translation>
    </message>
    <message>
        <source>not a game: no object of names and values</source>
        <translation>kein Spiel: kein Objekt aus Namen und Werten</translation>
    </message>
    <message>
        <source>format %1 is not one this program reads</source>
        <translation>Format %1 kann dieses Programm nicht lesen</translation>
    </message>
    <message>
        <source>&quot;seats&quot; is not a list of 1 to 4 names</source>
        <translation>„seats“ ist keine Liste von 1 bis 4 Namen</translation>
    </message>
    <message>
        <source>a seat&apos;s name is not a text</source>
        <translation>der Name eines Platzes ist kein Text</translation>
    </message>
    <message>
        <source>&quot;computerPlayers&quot; is &quot;%1&quot;, not &quot;classic&quot;, &quot;strong&quot; or &quot;expert&quot;</source>
        <translation>„computerPlayers“ ist „%1“, nicht „classic“, „strong“ oder „expert“</translation>
    </message>
    <message>
        <source>&quot;moves&quot; is not a list</source>
        <translation>„moves“ ist keine Liste</translation>
    </message>
    <message>
        <source>move %1: </source>
        <translation>Zug %1: </translation>
    </message>
    <message>
        <source>it is no JSON text</source>
        <translation>sie ist kein JSON-Text</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened to add to it</source>
        <translation>sie lässt sich nicht zum Anfügen öffnen</translation>
    </message>
    <message>
        <source>the disk took only part of the game</source>
        <translation>der Datenträger nahm nur einen Teil des Spiels auf</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player:%1 reached the %2 place!</source>
        <translation>%1 erreicht Platz %2!</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Continue the unfinished game of %1 (round %2 of %3)?</source>
        <translation>Das unterbrochene Spiel von %1 fortsetzen (Runde %2 von %3)?</translation>
    </message>
    <message>
        <source>a throw outside a seat&apos;s turn</source>
        <translation>ein Wurf außerhalb des Zugs eines Platzes</translation>
    </message>
    <message>
        <source>a throw with the stock of seat %1 used up</source>
        <translation>ein Wurf, obwohl der Vorrat von Platz %1 aufgebraucht ist</translation>
    </message>
    <message>
        <source>a die with no face 1 to 6</source>
        <translation>ein Würfel ohne Augenzahl 1 bis 6</translation>
    </message>
    <message>
        <source>a die held before the turn&apos;s first throw</source>
        <translation>ein vor dem ersten Wurf des Zugs gehaltener Würfel</translation>
    </message>
    <message>
        <source>a held die that changed its face</source>
        <translation>ein gehaltener Würfel, der seine Augenzahl änderte</translation>
    </message>
    <message>
        <source>dice held outside the time between throws</source>
        <translation>Würfel gehalten außerhalb der Zeit zwischen Würfen</translation>
    </message>
    <message>
        <source>an entry of seat %1 while seat %2 is on turn</source>
        <translation>ein Eintrag von Platz %1, während Platz %2 dran ist</translation>
    </message>
    <message>
        <source>an entry that the sheet or the dice refuse</source>
        <translation>ein Eintrag, den der Block oder die Würfel nicht zulassen</translation>
    </message>
    <message>
        <source>an entry of %1 where the dice score %2</source>
        <translation>ein Eintrag von %1, wo die Würfel %2 ergeben</translation>
    </message>
    <message>
        <source>an Undo with no entry to take back</source>
        <translation>ein Rückgängig ohne Eintrag zum Zurücknehmen</translation>
    </message>
    <message>
        <source>a throw</source>
        <translation>ein Wurf</translation>
    </message>
    <message>
        <source>a hold</source>
        <translation>ein Halten</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>ein Eintrag</translation>
    </message>
    <message>
        <source>an Undo</source>
        <translation>ein Rückgängig</translation>
    </message>
    <message>
        <source>an answer</source>
        <translation>eine Antwort</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>ein Hinweis</translation>
    </message>
    <message>
        <source>the set-up holds %1 seats, not 1 to 4</source>
        <translation>die Aufstellung hat %1 Plätze, nicht 1 bis 4</translation>
    </message>
    <message>
        <source>move %1 (%2) after the game&apos;s end</source>
        <translation>Zug %1 (%2) nach dem Ende des Spiels</translation>
    </message>
    <message>
        <source>move %1 (%2): %3</source>
        <translation>Zug %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Hi-score list</name>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pkt.</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2 less</source>
        <translation>%1, %2 weniger</translation>
    </message>
    <message>
        <source>No game is being played: &quot;&amp;New game&quot; (F2) starts one.</source>
        <translation>Es läuft kein Spiel: „&amp;Neues Spiel“ (F2) beginnt eines.</translation>
    </message>
    <message>
        <source>The computer plays this seat.</source>
        <translation>Diesen Platz spielt der Computer.</translation>
    </message>
    <message>
        <source>No throw is left for this turn.</source>
        <translation>Für diesen Zug ist kein Wurf mehr übrig.</translation>
    </message>
    <message>
        <source>Throw first: a turn begins with a throw of all six dice.</source>
        <translation>Erst würfeln: Ein Zug beginnt mit einem Wurf aller sechs Würfel.</translation>
    </message>
    <message>
        <source>Expected Total sum: %1</source>
        <translation>Erwartete Endsumme: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Hi-score list</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Undo in games with Computer</source>
        <translation>&amp;Rückgängig in Spielen mit Computer</translation>
    </message>
    <message>
        <source>&amp;Tip</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Dices</source>
        <translation>&amp;Würfel</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>&amp;Time delay between CMP turns</source>
        <translation>&amp;Pause zwischen Computerzügen</translation>
    </message>
    <message>
        <source>&amp;Long</source>
        <translation>&amp;Lang</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Short</source>
        <translation>&amp;Kurz</translation>
    </message>
    <message>
        <source>Computer &amp;players</source>
        <translation>&amp;Computerspieler</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Stark</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Auswertung</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>None held</source>
        <translation>Keiner gehalten</translation>
    </message>
    <message>
        <source>Held:%1</source>
        <translation>Gehalten:%1</translation>
    </message>
    <message>
        <source>%1&apos;s %2 taken back</source>
        <translation>%1: %2 zurückgenommen</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %2, %n points</source>
        <comment>%1 entered %2, %n point</comment>
        <translation>
            <numerusform>%1 trägt %2 ein, %n Punkt</numerusform>
            <numerusform>%1 trägt %2 ein, %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>, held:%1</source>
        <translation>, gehalten:%1</translation>
    </message>
    <message>
        <source>no throws left</source>
        <translation>keine Würfe übrig</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left</source>
        <comment>%n throw left</comment>
        <translation>
            <numerusform>%n Wurf übrig</numerusform>
            <numerusform>%n Würfe übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>New game: %1</source>
        <translation>Neues Spiel: %1</translation>
    </message>
    <message>
        <source>Game over:%1</source>
        <translation>Spielende:%1</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2</source>
        <translation>%1 ist dran, %2</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hinweis:</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %n categories</source>
        <comment>%1 entered %n category</comment>
        <translation>
            <numerusform>%1 trägt %n Kategorie ein</numerusform>
            <numerusform>%1 trägt %n Kategorien ein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <comment>%n throw</comment>
        <translation>
            <numerusform>%n Wurf</numerusform>
            <numerusform>%n Würfe</numerusform>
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
        <translation>Suchen in:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review of the game</source>
        <translation>Auswertung des Spiels</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Move made</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>best</source>
        <translation>bester</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>ungenau</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>Patzer</translation>
    </message>
    <message>
        <source>No throw yet.</source>
        <translation>Noch kein Wurf.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions, %1 points given away (%2 a decision)</source>
        <comment>%n decision, %1 points given away (%2 a decision)</comment>
        <translation>
            <numerusform>%n Entscheidung, %1 Punkte verschenkt (%2 je Entscheidung)</numerusform>
            <numerusform>%n Entscheidungen, %1 Punkte verschenkt (%2 je Entscheidung)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hints asked</source>
        <comment>, %n hint asked</comment>
        <translation>
            <numerusform>, %n Hinweis erbeten</numerusform>
            <numerusform>, %n Hinweise erbeten</numerusform>
        </translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: Total sum %4.</source>
        <translation>Erwartet zu Beginn %1, die Würfel %2, die Entscheidungen %3: Endsumme %4.</translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: expected now %4.</source>
        <translation>Erwartet zu Beginn %1, die Würfel %2, die Entscheidungen %3: jetzt erwartet %4.</translation>
    </message>
    <message>
        <source>best: nothing given away; good: under 1 point; inaccuracy: under 3 points; mistake: under 8 points; blunder: 8 points or more.</source>
        <translation>bester: nichts verschenkt; gut: unter 1 Punkt; ungenau: unter 3 Punkten; Fehler: unter 8 Punkten; Patzer: 8 Punkte oder mehr.</translation>
    </message>
    <message>
        <source>Ruvello II: the review of a game</source>
        <translation>Ruvello II: Auswertung eines Spiels</translation>
    </message>
    <message>
        <source>The Total sum expected through the game</source>
        <translation>Die erwartete Endsumme im Lauf des Spiels</translation>
    </message>
    <message>
        <source>Decisions of %1</source>
        <translation>Entscheidungen von %1</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Auswertung speichern</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>The dice showing 1, added up</source>
        <translation>Die Würfel mit der 1, zusammengezählt</translation>
    </message>
    <message>
        <source>The dice showing 2, added up</source>
        <translation>Die Würfel mit der 2, zusammengezählt</translation>
    </message>
    <message>
        <source>The dice showing 3, added up</source>
        <translation>Die Würfel mit der 3, zusammengezählt</translation>
    </message>
    <message>
        <source>The dice showing 4, added up</source>
        <translation>Die Würfel mit der 4, zusammengezählt</translation>
    </message>
    <message>
        <source>The dice showing 5, added up</source>
        <translation>Die Würfel mit der 5, zusammengezählt</translation>
    </message>
    <message>
        <source>The dice showing 6, added up</source>
        <translation>Die Würfel mit der 6, zusammengezählt</translation>
    </message>
    <message>
        <source>Two alike: 2 × the face, the highest pair</source>
        <translation>Zwei gleiche: 2 × die Augenzahl, das höchste Paar</translation>
    </message>
    <message>
        <source>Two different pairs: 2 × both faces, highest two</source>
        <translation>Zwei verschiedene Paare: 2 × beide Augenzahlen, die höchsten</translation>
    </message>
    <message>
        <source>Three pairs of different faces, 2 + 2 + 2 (not 4 + 2): all six added up</source>
        <translation>Drei Paare verschiedener Augenzahlen, 2 + 2 + 2 (nicht 4 + 2): alle sechs</translation>
    </message>
    <message>
        <source>Three alike: 3 × the face, the highest three</source>
        <translation>Drei gleiche: 3 × die Augenzahl, die höchsten drei</translation>
    </message>
    <message>
        <source>Four alike: 4 × the face</source>
        <translation>Vier gleiche: 4 × die Augenzahl</translation>
    </message>
    <message>
        <source>Five alike: 5 × the face</source>
        <translation>Fünf gleiche: 5 × die Augenzahl</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5, the sixth die free: 15</source>
        <translation>1, 2, 3, 4 und 5, der sechste Würfel frei: 15</translation>
    </message>
    <message>
        <source>2, 3, 4, 5 and 6, the sixth die free: 20</source>
        <translation>2, 3, 4, 5 und 6, der sechste Würfel frei: 20</translation>
    </message>
    <message>
        <source>1, 2, 3, 4, 5 and 6: 25</source>
        <translation>1, 2, 3, 4, 5 und 6: 25</translation>
    </message>
    <message>
        <source>Three alike and a pair of another face (4 + 2, 3 + 3 too): 3 × higher three + 2 × pair</source>
        <translation>Drei gleiche und ein anderes Paar (auch 4 + 2, 3 + 3): 3 × höhere drei + 2 × Paar</translation>
    </message>
    <message>
        <source>Three of one face and three of another, 3 + 3: all six added up</source>
        <translation>Drei von einer und drei einer anderen Augenzahl, 3 + 3: alle sechs</translation>
    </message>
    <message>
        <source>A four and a pair of another face: all six dice</source>
        <translation>Vier gleiche und ein Paar einer anderen Augenzahl: alle sechs</translation>
    </message>
    <message>
        <source>Any dice: all six added up</source>
        <translation>Beliebige Würfel: alle sechs zusammengezählt</translation>
    </message>
    <message>
        <source>All six alike: 50</source>
        <translation>Alle sechs gleich: 50</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Würfe</translation>
    </message>
    <message>
        <source>Every turn adds 3 throws to your stock, and throws you do not use stay in it for later turns. A throw rolls the dice you do not hold.</source>
        <translation>Jeder Zug legt 3 Würfe in deinen Vorrat, und Würfe, die du nicht nutzt, bleiben dort für spätere Züge. Ein Wurf rollt die Würfel, die du nicht hältst.</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>After a throw, click a die or press its number, 1 to 6, to hold it: it turns red and stays as it is. Click it again to let it go; the broom, &quot;Reset hold&quot;, lets all dice go.</source>
        <translation>Klicke nach einem Wurf auf einen Würfel oder drücke seine Nummer, 1 bis 6, um ihn zu halten: Er wird rot und bleibt, wie er ist. Ein zweiter Klick gibt ihn frei; der Besen, „Alle freigeben“, gibt alle Würfel frei.</translation>
    </message>
    <message>
        <source>Entering</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Dark red captions mark the combinations the dice form. Click an open category to enter the dice there and end your turn; dice that do not form it score 0 in it. The game ends when the player whose turn comes has filled all twenty.</source>
        <translation>Dunkelrote Beschriftungen zeigen die Kombinationen, die die Würfel bilden. Klicke auf eine offene Kategorie, um die Würfel dort einzutragen und deinen Zug zu beenden; Würfel, die sie nicht bilden, zählen dort 0. Das Spiel endet, wenn der Spieler, der an die Reihe kommt, alle zwanzig gefüllt hat.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Sum adds up the categories 1 to 6. A Sum above 83 earns a Bonus of 50: four of each face, 4 + 8 + 12 + 16 + 20 + 24 = 84, just make it. Total sum adds Sum, Bonus and the combinations.</source>
        <translation>Summe zählt die Kategorien 1 bis 6 zusammen. Eine Summe über 83 bringt einen Bonus von 50: Vier von jeder Augenzahl, 4 + 8 + 12 + 16 + 20 + 24 = 84, reichen knapp. Endsumme zählt Summe, Bonus und die Kombinationen zusammen.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Computerplätze</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>After you enter, until the next throw, the life buoy takes the entry back and gives you the turn again, with the same dice and throws left.</source>
        <translation>Nach deinem Eintrag nimmt der Rettungsring ihn bis zum nächsten Wurf zurück und gibt dir den Zug noch einmal, mit denselben Würfeln und übrigen Würfen.</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>würfelt</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <translation>1 bis 6</translation>
    </message>
    <message>
        <source>hold or let go of a die</source>
        <translation>halten oder freigeben</translation>
    </message>
    <message>
        <source>the coach&apos;s best moves</source>
        <translation>Tipps des Trainers</translation>
    </message>
    <message>
        <source>Tab, Space</source>
        <translation>Tab, Leerz.</translation>
    </message>
    <message>
        <source>go to and press a button</source>
        <translation>Knopf wählen, drücken</translation>
    </message>
    <message>
        <source>these rules</source>
        <translation>diese Regeln</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>hi-score list</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Exit, keeping the hi-scores and settings</source>
        <translation>Beenden, Bestenliste und Einstellungen bleiben</translation>
    </message>
    <message>
        <source>These dice score %1 here.</source>
        <translation>Diese Würfel zählen hier %1.</translation>
    </message>
    <message>
        <source>Click, or press %1, to hold this die or let it go.</source>
        <translation>Klicke oder drücke %1, um diesen Würfel zu halten oder freizugeben.</translation>
    </message>
    <message>
        <source>Throws the dice you do not hold (key K).</source>
        <translation>Würfelt die Würfel, die du nicht hältst (Taste K).</translation>
    </message>
    <message>
        <source>Lets all held dice go.</source>
        <translation>Gibt alle gehaltenen Würfel frei.</translation>
    </message>
    <message>
        <source>Takes back the last entry.</source>
        <translation>Nimmt den letzten Eintrag zurück.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Tick &quot;Computer&quot; in the set-up, or name a seat D1 to D4: the computer plays it, by the classic rules, as the strong player or the expert (Settings, &quot;Computer players&quot;). With &quot;Undo in games with Computer&quot; it asks first whether to keep your entry. &quot;Hint&quot; shows the expert&apos;s best moves: exact with 8 or fewer open, before that about 0.3 points off.</source>
        <translation>Kreuze vor dem Spiel „Computer“ an oder nenne einen Platz D1 bis D4: Der Computer spielt ihn, nach den klassischen Regeln, als starker Spieler oder als Experte (Einstellungen, „Computerspieler“). Mit „Rückgängig in Spielen mit Computer“ fragt er zuerst, ob du deinen Eintrag behältst. „Hinweis“ zeigt die besten Züge des Experten: genau bei 8 oder weniger offenen Feldern, davor etwa 0,3 Punkte daneben.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, ergibt %2</translation>
    </message>
    <message>
        <source>Marked: the dice score here</source>
        <translation>Markiert: Die Würfel zählen hier</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>nicht geworfen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Tip: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>Tip, die %1: %2</source>
        <translation>Vorschau, Würfel %1: %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Has the turn</source>
        <translation>Ist am Zug</translation>
    </message>
</context>
<context>
    <name>Start notice</name>
    <message>
        <source>Welcome to Ruvello II!</source>
        <translation>Willkommen bei Ruvello II!</translation>
    </message>
    <message>
        <source>A game of six dice for one to four players; any seat can be played by the computer (names D1 to D4).</source>
        <translation>Ein Spiel mit sechs Würfeln für einen bis vier Spieler; jeden Platz kann der Computer spielen (Namen D1 bis D4).</translation>
    </message>
    <message>
        <source>• File, New game (F2) starts a game.</source>
        <translation>• Datei, Neues Spiel (F2) beginnt ein Spiel.</translation>
    </message>
    <message>
        <source>• Throw (or the key K) throws every die you do not hold. Click a die (or press 1 to 6) to hold it: held dice turn red.</source>
        <translation>• Würfeln (oder die Taste K) würfelt jeden Würfel, den du nicht hältst. Klicke auf einen Würfel (oder drücke 1 bis 6), um ihn zu halten: Gehaltene Würfel werden rot.</translation>
    </message>
    <message>
        <source>• Click a category to enter your dice. Throws you leave unused are kept for your later turns.</source>
        <translation>• Klicke auf eine Kategorie, um deine Würfel einzutragen. Ungenutzte Würfe bleiben dir für spätere Züge.</translation>
    </message>
    <message>
        <source>Press OK to begin.</source>
        <translation>Drücke OK, um zu beginnen.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games by Total sum</source>
        <translation>Spiele nach Endsumme</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Tiefstes</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Verschenkt</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Points given away a decision</source>
        <translation>Verschenkte Punkte je Entscheidung</translation>
    </message>
    <message>
        <source>What the dice gave a game</source>
        <translation>Was die Würfel je Spiel brachten</translation>
    </message>
    <message>
        <source>Points given away a decision, last games</source>
        <translation>Verschenkte Punkte je Entscheidung, letzte Spiele</translation>
    </message>
    <message>
        <source>Games, the latest first</source>
        <translation>Spiele, das letzte zuerst</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>Games of %1, the latest first</source>
        <translation>Spiele von %1, das letzte zuerst</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of &quot;%1&quot; could not be read (%2).</source>
        <comment>%n line of &quot;%1&quot; could not be read (%2).</comment>
        <translation>
            <numerusform>%n Zeile von „%1“ war nicht lesbar (%2).</numerusform>
            <numerusform>%n Zeilen von „%1“ waren nicht lesbar (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games are left out: the rules refuse them.</source>
        <comment>%n game is left out: the rules refuse them.</comment>
        <translation>
            <numerusform>%n Spiel fehlt: die Regeln lassen es nicht zu.</numerusform>
            <numerusform>%n Spiele fehlen: die Regeln lassen sie nicht zu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total sum</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Ab dem nächsten Start spricht das Spiel %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Best moves, and the Total sum each expects</source>
        <translation>Beste Züge und die erwartete Endsumme</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>High score 1-10</source>
        <translation>Bestenliste 1-10</translation>
    </message>
    <message>
        <source>Throws left:</source>
        <translation>Restwürfe:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Reset hold</source>
        <translation>Alle freigeben</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Hi-score list</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hi-score </source>
        <translation>Bestenliste </translation>
    </message>
    <message>
        <source>Are you satisfied with your selection?</source>
        <translation>Bist du mit deiner Wahl zufrieden?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>This option can  be disabled in the settings menu</source>
        <translation>Diese Frage lässt sich im Menü Einstellungen abschalten</translation>
    </message>
    <message>
        <source>Reset the hi-score list? All 100 places will be lost.</source>
        <translation>Die Bestenliste löschen? Alle 100 Plätze gehen verloren.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Player %1 is the computer</source>
        <translation>Spieler %1 ist der Computer</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Spiel auswerten</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
