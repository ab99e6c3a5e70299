<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>1 pareja</translation>
    </message>
    <message>
        <source>2 Pairs</source>
        <translation>2 parejas</translation>
    </message>
    <message>
        <source>3 Pairs</source>
        <translation>3 parejas</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>Repóker</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Esc. 1-5</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Esc. 2-6</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Esc. 1-6</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>2 tríos</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Suerte</translation>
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
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Throw all six again</source>
        <translation>Volver a tirar los seis</translation>
    </message>
    <message>
        <source>Hold %1, throw</source>
        <translation>Guardar %1, tirar</translation>
    </message>
    <message>
        <source>Enter %1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1, keep %n throws</source>
        <comment>%1, keep %n throw</comment>
        <translation>
            <numerusform>%1, guardar %n tirada</numerusform>
            <numerusform>%1, guardar %n tiradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Its only option is --data-folder FOLDER, the folder for cfg.dat and hi.dat.</source>
        <translation>Su única opción es --data-folder CARPETA, la carpeta de cfg.dat y hi.dat.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 is missing, so it cannot be copied into the data folder %2.</source>
        <translation>Falta el archivo de datos predeterminado del juego %1, así que no se puede copiar en la carpeta de datos %2.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 cannot be read, so it cannot be copied into the data folder %2.</source>
        <translation>El archivo de datos predeterminado del juego %1 no se puede leer, así que no se puede copiar en la carpeta de datos %2.</translation>
    </message>
    <message>
        <source>Installing the game again puts the default files back.</source>
        <translation>Al instalar el juego de nuevo vuelven los archivos predeterminados.</translation>
    </message>
    <message>
        <source>The default %1 cannot be copied into the data folder %2 (%3).</source>
        <translation>El archivo %1 predeterminado no se puede copiar en la carpeta de datos %2 (%3).</translation>
    </message>
    <message>
        <source>%1, on the way to it,</source>
        <translation>%1, en el camino,</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made (%2).</source>
        <translation>No se puede crear la carpeta de datos %1 (%2).</translation>
    </message>
    <message>
        <source>The data file %1 cannot be looked at (%2).</source>
        <translation>No se puede examinar el archivo de datos %1 (%2).</translation>
    </message>
    <message>
        <source>The game cannot start: --data-folder is not followed by a folder.</source>
        <translation>El juego no puede empezar: --data-folder no va seguido de ninguna carpeta.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not know the argument &quot;%1&quot;.</source>
        <translation>El juego no puede empezar: no conoce el argumento «%1».</translation>
    </message>
    <message>
        <source>The game cannot start: the folder after --data-folder is empty.</source>
        <translation>El juego no puede empezar: la carpeta tras --data-folder está vacía.</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message numerus="yes">
        <source>the file is empty; it needs %n lines</source>
        <translation>
            <numerusform>el archivo está vacío; necesita %n línea</numerusform>
            <numerusform>el archivo está vacío; necesita %n líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has only %n lines and needs %1</source>
        <comment>the file has only %n line and needs %1</comment>
        <translation>
            <numerusform>el archivo solo tiene %n línea y necesita %1</numerusform>
            <numerusform>el archivo solo tiene %n líneas y necesita %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is too long (more than %2 bytes)</source>
        <translation>la línea %1 es demasiado larga (más de %2 bytes)</translation>
    </message>
    <message>
        <source>line %1 holds a number too large for the game</source>
        <translation>la línea %1 contiene un número demasiado grande para el juego</translation>
    </message>
    <message>
        <source>the file cannot be written; any previous file is left as it was</source>
        <translation>el archivo no se puede escribir; el archivo anterior, si lo hay, queda como estaba</translation>
    </message>
    <message>
        <source>the file cannot be written (%1); any previous file is left as it was</source>
        <translation>el archivo no se puede escribir (%1); el archivo anterior, si lo hay, queda como estaba</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>el archivo ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>what it holds cannot be used (%1)</source>
        <translation>su contenido no se puede usar (%1)</translation>
    </message>
    <message>
        <source>unknown problem</source>
        <translation>problema desconocido</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be saved: %2.
Full path: %3</source>
        <translation>No se pudo guardar el archivo de datos «%1»: %2.
Ruta completa: %3</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be loaded: %2.
Full path: %3</source>
        <translation>No se pudo cargar el archivo de datos «%1»: %2.
Ruta completa: %3</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>algo que no es un archivo</translation>
    </message>
    <message>
        <source>it</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 es %2, no un archivo</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 es %2, no una carpeta</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 es un enlace a %2, que no existe</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 es un enlace a %2, que es %3, no un archivo</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a folder</source>
        <translation>%1 es un enlace a %2, que es %3, no una carpeta</translation>
    </message>
    <message>
        <source>it was replaced at every attempt to lock it</source>
        <translation>se sustituyó en cada intento de bloquearlo</translation>
    </message>
    <message>
        <source>Ruvello II is already running with the files in %1.
Switch to that window, or end it before starting the game again.</source>
        <translation>Ruvello II ya está en marcha con los archivos de %1.
Cambia a esa ventana, o ciérrala antes de volver a iniciar el juego.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file %1 cannot be locked (%2), so it could not keep a second copy from saving over this one&apos;s files.
Remove it, and start the game again.</source>
        <translation>El juego no puede empezar: su archivo de bloqueo %1 no se puede bloquear (%2), así que no podría impedir que una segunda copia guardara encima de los archivos de esta.
Bórralo y vuelve a iniciar el juego.</translation>
    </message>
    <message>
        <source>The game is not in the statistics.</source>
        <translation>La partida no figura en las estadísticas.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued, and the file could not be moved out of the way: %1</source>
        <translation>La partida sin terminar no se puede continuar, y el archivo no se pudo apartar: %1</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued; the file is kept as &quot;game.json.bad&quot;.</source>
        <translation>La partida sin terminar no se puede continuar; el archivo se guarda como «game.json.bad».</translation>
    </message>
    <message>
        <source>The game goes on, but it cannot be continued after the program ends until the file can be saved again.</source>
        <translation>La partida sigue, pero no se podrá continuar después de cerrar el programa hasta que el archivo se pueda guardar de nuevo.</translation>
    </message>
    <message>
        <source>the rules refuse %1</source>
        <translation>las reglas no admiten esto: %1</translation>
    </message>
    <message>
        <source>The new setting holds until the game is closed; it is saved again at the next change and at Exit.</source>
        <translation>La nueva opción vale hasta que se cierre el juego; se vuelve a guardar en el próximo cambio y al salir.</translation>
    </message>
    <message>
        <source>Move it out of the way, or delete it: without it the game starts with the classic computer player and keeps the next choice in a new %1.</source>
        <translation>Apártalo o bórralo: sin él, el juego empieza con el jugador máquina clásico y guarda la próxima elección en un %1 nuevo.</translation>
    </message>
    <message>
        <source>Start the game again: the next start copies in the default from %1.</source>
        <translation>Vuelve a iniciar el juego: el próximo inicio copia el archivo predeterminado desde %1.</translation>
    </message>
    <message>
        <source>Put a file where the link points, or delete the link: the next start copies in the default from %1.</source>
        <translation>Pon un archivo donde apunta el enlace, o borra el enlace: el próximo inicio copia el archivo predeterminado desde %1.</translation>
    </message>
    <message>
        <source>To start again with the default file, delete or rename it: the next start copies in the default from %1.</source>
        <translation>Para empezar de nuevo con el archivo predeterminado, bórralo o cámbiale el nombre: el próximo inicio copia el archivo predeterminado desde %1.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 there, or start the game with the ruvello command, which copies it in.</source>
        <translation>Pon ahí una copia del %1 predeterminado del juego, o inicia el juego con la orden ruvello, que lo copia.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 where the link points, or in place of the link.</source>
        <translation>Pon una copia del %1 predeterminado del juego donde apunta el enlace, o en lugar del enlace.</translation>
    </message>
    <message>
        <source>Move it out of the way, and put a copy of the game&apos;s default %1 in its place.</source>
        <translation>Apártalo, y pon en su lugar una copia del %1 predeterminado del juego.</translation>
    </message>
    <message>
        <source>Let this user read the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Deja que este usuario lea el archivo, o sustitúyelo por una copia del %1 predeterminado del juego.</translation>
    </message>
    <message>
        <source>Mend the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Arregla el archivo, o sustitúyelo por una copia del %1 predeterminado del juego.</translation>
    </message>
    <message>
        <source>the places won</source>
        <translation>los puestos ganados</translation>
    </message>
    <message>
        <source>changed settings</source>
        <translation>las opciones cambiadas</translation>
    </message>
    <message>
        <source>the choice of computer player</source>
        <translation>la elección de jugador máquina</translation>
    </message>
    <message>
        <source>an unfinished game</source>
        <translation>una partida sin terminar</translation>
    </message>
    <message>
        <source>the games played</source>
        <translation>las partidas jugadas</translation>
    </message>
    <message>
        <source>the names of the last game</source>
        <translation>los nombres de la última partida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced</source>
        <translation>«%1» no se puede sustituir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced (%2)</source>
        <translation>«%1» no se puede sustituir (%2)</translation>
    </message>
    <message>
        <source>The data files in %1 cannot be saved: %2.
The game can be played, but %3 will not be kept.</source>
        <translation>Los archivos de datos de %1 no se pueden guardar: %2.
Se puede jugar, pero no se guardará lo siguiente: %3.</translation>
    </message>
    <message>
        <source>The game cannot start: --language is not followed by a language.</source>
        <translation>El juego no puede empezar: --language no va seguido de ningún idioma.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not speak the language &quot;%1&quot; that --language names (it speaks en, de, fr, sv and es).</source>
        <translation>El juego no puede empezar: no habla el idioma «%1» que indica --language (habla en, de, fr, sv y es).</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>no hay «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>«%1» no es un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not %3 to %4</source>
        <translation>«%1» es %2, no de %3 a %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>«%1» no es ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>«%1» no es un texto</translation>
    </message>
    <message>
        <source>&quot;held&quot; is not a list of dice</source>
        <translation>«held» no es una lista de dados</translation>
    </message>
    <message>
        <source>a held die is not a whole number</source>
        <translation>un dado guardado no es un número entero</translation>
    </message>
    <message>
        <source>a held die is %1, not 1 to 6</source>
        <translation>un dado guardado es %1, no de 1 a 6</translation>
    </message>
    <message>
        <source>&quot;faces&quot; is not a list of six faces</source>
        <translation>«faces» no es una lista de seis caras</translation>
    </message>
    <message>
        <source>a face is not a whole number</source>
        <translation>una cara no es un número entero</translation>
    </message>
    <message>
        <source>a face is %1, not 1 to 6</source>
        <translation>una cara es %1, no de 1 a 6</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no category</source>
        <translation>«%1» no es una categoría</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>no es una jugada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no move</source>
        <translation>«%1» no es una jugada</translation>
    </message>
    <message>
        <source>not a game: no object of names and values</source>
        <translation>no es una partida: no hay un objeto de nombres y valores</translation>
    </message>
    <message>
        <source>format %1 is not one this program reads</source>
        <translation>este programa no lee el formato %1</translation>
    </message>
    <message>
        <source>&quot;seats&quot; is not a list of 1 to 4 names</source>
        <translation>«seats» no es una lista de 1 a 4 nombres</translation>
    </message>
    <message>
        <source>a seat&apos;s name is not a text</source>
        <translation>el nombre de un puesto no es un texto</translation>
    </message>
    <message>
        <source>&quot;computerPlayers&quot; is &quot;%1&quot;, not &quot;classic&quot;, &quot;strong&quot; or &quot;expert&quot;</source>
        <translation>«computerPlayers» es «%1», no «classic», «strong» ni «expert»</translation>
    </message>
    <message>
        <source>&quot;moves&quot; is not a list</source>
        <translation>«moves» no es una lista</translation>
    </message>
    <message>
        <source>move %1: </source>
        <translation>jugada %1: </translation>
    </message>
    <message>
        <source>it is no JSON text</source>
        <translation>no es un texto JSON</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened to add to it</source>
        <translation>no se puede abrir para añadirle algo</translation>
    </message>
    <message>
        <source>the disk took only part of the game</source>
        <translation>el disco solo admitió una parte de la partida</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player:%1 reached the %2 place!</source>
        <translation>¡%1 llega al puesto %2!</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Continue the unfinished game of %1 (round %2 of %3)?</source>
        <translation>¿Continuar la partida sin terminar de %1 (ronda %2 de %3)?</translation>
    </message>
    <message>
        <source>a throw outside a seat&apos;s turn</source>
        <translation>una tirada fuera del turno de un puesto</translation>
    </message>
    <message>
        <source>a throw with the stock of seat %1 used up</source>
        <translation>una tirada con la reserva del puesto %1 agotada</translation>
    </message>
    <message>
        <source>a die with no face 1 to 6</source>
        <translation>un dado sin cara del 1 al 6</translation>
    </message>
    <message>
        <source>a die held before the turn&apos;s first throw</source>
        <translation>un dado guardado antes de la primera tirada del turno</translation>
    </message>
    <message>
        <source>a held die that changed its face</source>
        <translation>un dado guardado que cambió de cara</translation>
    </message>
    <message>
        <source>dice held outside the time between throws</source>
        <translation>dados guardados fuera del momento entre tiradas</translation>
    </message>
    <message>
        <source>an entry of seat %1 while seat %2 is on turn</source>
        <translation>una anotación del puesto %1 en el turno del puesto %2</translation>
    </message>
    <message>
        <source>an entry that the sheet or the dice refuse</source>
        <translation>una anotación que la hoja o los dados no admiten</translation>
    </message>
    <message>
        <source>an entry of %1 where the dice score %2</source>
        <translation>una anotación de %1 donde los dados puntúan %2</translation>
    </message>
    <message>
        <source>an Undo with no entry to take back</source>
        <translation>un deshacer sin anotación que retirar</translation>
    </message>
    <message>
        <source>a throw</source>
        <translation>una tirada</translation>
    </message>
    <message>
        <source>a hold</source>
        <translation>dados guardados</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>una anotación</translation>
    </message>
    <message>
        <source>an Undo</source>
        <translation>un deshacer</translation>
    </message>
    <message>
        <source>an answer</source>
        <translation>una respuesta</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>un consejo</translation>
    </message>
    <message>
        <source>the set-up holds %1 seats, not 1 to 4</source>
        <translation>la preparación tiene %1 puestos, no de 1 a 4</translation>
    </message>
    <message>
        <source>move %1 (%2) after the game&apos;s end</source>
        <translation>jugada %1 (%2) tras el final de la partida</translation>
    </message>
    <message>
        <source>move %1 (%2): %3</source>
        <translation>jugada %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Hi-score list</name>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nbre.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Ptos.</translation>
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
        <translation>%1, %2 menos</translation>
    </message>
    <message>
        <source>No game is being played: &quot;&amp;New game&quot; (F2) starts one.</source>
        <translation>No hay ninguna partida: «&amp;Nueva partida» (F2) empieza una.</translation>
    </message>
    <message>
        <source>The computer plays this seat.</source>
        <translation>La máquina juega este puesto.</translation>
    </message>
    <message>
        <source>No throw is left for this turn.</source>
        <translation>No queda ninguna tirada en este turno.</translation>
    </message>
    <message>
        <source>Throw first: a turn begins with a throw of all six dice.</source>
        <translation>Primero tira: un turno empieza con una tirada de los seis dados.</translation>
    </message>
    <message>
        <source>Expected Total sum: %1</source>
        <translation>Total esperado: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Hi-score list</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Undo in games with Computer</source>
        <translation>Des&amp;hacer en partidas con máquina</translation>
    </message>
    <message>
        <source>&amp;Tip</source>
        <translation>&amp;Ejemplo</translation>
    </message>
    <message>
        <source>&amp;Dices</source>
        <translation>&amp;Dados</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lentos</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normales</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápidos</translation>
    </message>
    <message>
        <source>&amp;Time delay between CMP turns</source>
        <translation>&amp;Pausa entre turnos de la máquina</translation>
    </message>
    <message>
        <source>&amp;Long</source>
        <translation>&amp;Larga</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Short</source>
        <translation>&amp;Corta</translation>
    </message>
    <message>
        <source>Computer &amp;players</source>
        <translation>&amp;Jugadores máquina</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Fuerte</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Consejo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Análisis</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>None held</source>
        <translation>Ninguno guardado</translation>
    </message>
    <message>
        <source>Held:%1</source>
        <translation>Guardados:%1</translation>
    </message>
    <message>
        <source>%1&apos;s %2 taken back</source>
        <translation>%1: %2 deshecho</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %2, %n points</source>
        <comment>%1 entered %2, %n point</comment>
        <translation>
            <numerusform>%1 anotó %2, %n punto</numerusform>
            <numerusform>%1 anotó %2, %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>, held:%1</source>
        <translation>, guardados:%1</translation>
    </message>
    <message>
        <source>no throws left</source>
        <translation>no quedan tiradas</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left</source>
        <comment>%n throw left</comment>
        <translation>
            <numerusform>queda %n tirada</numerusform>
            <numerusform>quedan %n tiradas</numerusform>
        </translation>
    </message>
    <message>
        <source>New game: %1</source>
        <translation>Nueva partida: %1</translation>
    </message>
    <message>
        <source>Game over:%1</source>
        <translation>Fin de la partida:%1</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2</source>
        <translation>Turno de %1, %2</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Consejo:</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %n categories</source>
        <comment>%1 entered %n category</comment>
        <translation>
            <numerusform>%1 anotó %n categoría</numerusform>
            <numerusform>%1 anotó %n categorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <comment>%n throw</comment>
        <translation>
            <numerusform>%n tirada</numerusform>
            <numerusform>%n tiradas</numerusform>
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
        <translation>Ver en:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review of the game</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Move made</source>
        <translation>Jugada hecha</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Mejor jugada</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Juicio</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>best</source>
        <translation>mejor</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>imprecisión</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>error</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>error grave</translation>
    </message>
    <message>
        <source>No throw yet.</source>
        <translation>Aún no hay tirada.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions, %1 points given away (%2 a decision)</source>
        <comment>%n decision, %1 points given away (%2 a decision)</comment>
        <translation>
            <numerusform>%n decisión, %1 puntos perdidos (%2 por decisión)</numerusform>
            <numerusform>%n decisiones, %1 puntos perdidos (%2 por decisión)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hints asked</source>
        <comment>, %n hint asked</comment>
        <translation>
            <numerusform>, %n consejo pedido</numerusform>
            <numerusform>, %n consejos pedidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: Total sum %4.</source>
        <translation>Esperado al inicio %1, los dados %2, las decisiones %3: total %4.</translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: expected now %4.</source>
        <translation>Esperado al inicio %1, los dados %2, las decisiones %3: esperado ahora %4.</translation>
    </message>
    <message>
        <source>best: nothing given away; good: under 1 point; inaccuracy: under 3 points; mistake: under 8 points; blunder: 8 points or more.</source>
        <translation>mejor: nada perdido; buena: menos de 1 punto; imprecisión: menos de 3 puntos; error: menos de 8 puntos; error grave: 8 puntos o más.</translation>
    </message>
    <message>
        <source>Ruvello II: the review of a game</source>
        <translation>Ruvello II: análisis de una partida</translation>
    </message>
    <message>
        <source>The Total sum expected through the game</source>
        <translation>El total esperado a lo largo de la partida</translation>
    </message>
    <message>
        <source>Decisions of %1</source>
        <translation>Decisiones de %1</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Guardar el análisis</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>The dice showing 1, added up</source>
        <translation>Los dados que muestran el 1, sumados</translation>
    </message>
    <message>
        <source>The dice showing 2, added up</source>
        <translation>Los dados que muestran el 2, sumados</translation>
    </message>
    <message>
        <source>The dice showing 3, added up</source>
        <translation>Los dados que muestran el 3, sumados</translation>
    </message>
    <message>
        <source>The dice showing 4, added up</source>
        <translation>Los dados que muestran el 4, sumados</translation>
    </message>
    <message>
        <source>The dice showing 5, added up</source>
        <translation>Los dados que muestran el 5, sumados</translation>
    </message>
    <message>
        <source>The dice showing 6, added up</source>
        <translation>Los dados que muestran el 6, sumados</translation>
    </message>
    <message>
        <source>Two alike: 2 × the face, the highest pair</source>
        <translation>Dos iguales: 2 × la cara, la pareja más alta</translation>
    </message>
    <message>
        <source>Two different pairs: 2 × both faces, highest two</source>
        <translation>Dos parejas distintas: 2 × ambas caras, las dos más altas</translation>
    </message>
    <message>
        <source>Three pairs of different faces, 2 + 2 + 2 (not 4 + 2): all six added up</source>
        <translation>Tres parejas de caras distintas, 2 + 2 + 2 (no 4 + 2): los seis sumados</translation>
    </message>
    <message>
        <source>Three alike: 3 × the face, the highest three</source>
        <translation>Tres iguales: 3 × la cara, el trío más alto</translation>
    </message>
    <message>
        <source>Four alike: 4 × the face</source>
        <translation>Cuatro iguales: 4 × la cara</translation>
    </message>
    <message>
        <source>Five alike: 5 × the face</source>
        <translation>Cinco iguales: 5 × la cara</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5, the sixth die free: 15</source>
        <translation>Escalera 1, 2, 3, 4 y 5, el sexto dado libre: 15</translation>
    </message>
    <message>
        <source>2, 3, 4, 5 and 6, the sixth die free: 20</source>
        <translation>Escalera 2, 3, 4, 5 y 6, el sexto dado libre: 20</translation>
    </message>
    <message>
        <source>1, 2, 3, 4, 5 and 6: 25</source>
        <translation>Escalera 1, 2, 3, 4, 5 y 6: 25</translation>
    </message>
    <message>
        <source>Three alike and a pair of another face (4 + 2, 3 + 3 too): 3 × higher three + 2 × pair</source>
        <translation>Un trío y una pareja de otra cara (también 4 + 2, 3 + 3): 3 × trío mayor + 2 × pareja</translation>
    </message>
    <message>
        <source>Three of one face and three of another, 3 + 3: all six added up</source>
        <translation>Tres de una cara y tres de otra, 3 + 3: los seis sumados</translation>
    </message>
    <message>
        <source>A four and a pair of another face: all six dice</source>
        <translation>Un póker y una pareja de otra cara: los seis dados</translation>
    </message>
    <message>
        <source>Any dice: all six added up</source>
        <translation>Cualquier tirada: los seis sumados</translation>
    </message>
    <message>
        <source>All six alike: 50</source>
        <translation>Los seis iguales: 50</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Every turn adds 3 throws to your stock, and throws you do not use stay in it for later turns. A throw rolls the dice you do not hold.</source>
        <translation>Cada turno añade 3 tiradas a tu reserva, y las tiradas que no usas se quedan en ella para turnos posteriores. Una tirada lanza los dados que no guardas.</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>After a throw, click a die or press its number, 1 to 6, to hold it: it turns red and stays as it is. Click it again to let it go; the broom, &quot;Reset hold&quot;, lets all dice go.</source>
        <translation>Tras una tirada, haz clic en un dado o pulsa su número, del 1 al 6, para guardarlo: se vuelve rojo y se queda como está. Haz clic otra vez para soltarlo; la escoba, «Soltar todos», suelta todos los dados.</translation>
    </message>
    <message>
        <source>Entering</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Dark red captions mark the combinations the dice form. Click an open category to enter the dice there and end your turn; dice that do not form it score 0 in it. The game ends when the player whose turn comes has filled all twenty.</source>
        <translation>Los nombres en rojo oscuro marcan las combinaciones que forman los dados. Haz clic en una categoría libre para anotar allí los dados y terminar tu turno; los dados que no la forman puntúan 0 en ella. La partida termina cuando el jugador al que le toca ha llenado las veinte.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Sum adds up the categories 1 to 6. A Sum above 83 earns a Bonus of 50: four of each face, 4 + 8 + 12 + 16 + 20 + 24 = 84, just make it. Total sum adds Sum, Bonus and the combinations.</source>
        <translation>Suma junta las categorías del 1 al 6. Una Suma de más de 83 gana un Bono de 50: cuatro de cada cara, 4 + 8 + 12 + 16 + 20 + 24 = 84, lo logran justo. Total junta Suma, Bono y las combinaciones.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Puestos de la máquina</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>After you enter, until the next throw, the life buoy takes the entry back and gives you the turn again, with the same dice and throws left.</source>
        <translation>Después de anotar, hasta la siguiente tirada, el salvavidas retira la anotación y te devuelve el turno, con los mismos dados y tiradas.</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>tira</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <translation>1 a 6</translation>
    </message>
    <message>
        <source>hold or let go of a die</source>
        <translation>guardar o soltar un dado</translation>
    </message>
    <message>
        <source>the coach&apos;s best moves</source>
        <translation>consejos del entrenador</translation>
    </message>
    <message>
        <source>Tab, Space</source>
        <translation>Tab, Esp.</translation>
    </message>
    <message>
        <source>go to and press a button</source>
        <translation>ir a un botón y pulsarlo</translation>
    </message>
    <message>
        <source>these rules</source>
        <translation>estas reglas</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <source>hi-score list</source>
        <translation>récords</translation>
    </message>
    <message>
        <source>Exit, keeping the hi-scores and settings</source>
        <translation>Salir, conservando récords y opciones</translation>
    </message>
    <message>
        <source>These dice score %1 here.</source>
        <translation>Estos dados puntúan %1 aquí.</translation>
    </message>
    <message>
        <source>Click, or press %1, to hold this die or let it go.</source>
        <translation>Haz clic, o pulsa %1, para guardar este dado o soltarlo.</translation>
    </message>
    <message>
        <source>Throws the dice you do not hold (key K).</source>
        <translation>Tira los dados que no guardas (tecla K).</translation>
    </message>
    <message>
        <source>Lets all held dice go.</source>
        <translation>Suelta todos los dados guardados.</translation>
    </message>
    <message>
        <source>Takes back the last entry.</source>
        <translation>Retira la última anotación.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Tick &quot;Computer&quot; in the set-up, or name a seat D1 to D4: the computer plays it, by the classic rules, as the strong player or the expert (Settings, &quot;Computer players&quot;). With &quot;Undo in games with Computer&quot; it asks first whether to keep your entry. &quot;Hint&quot; shows the expert&apos;s best moves: exact with 8 or fewer open, before that about 0.3 points off.</source>
        <translation>Marca «Máquina» al empezar la partida, o llama a un puesto D1 a D4: lo juega la máquina, con las reglas clásicas, como jugador fuerte o como experto (Opciones, «Jugadores máquina»). Con «Deshacer en partidas con máquina» pregunta antes si conservas tu anotación. «Consejo» muestra las mejores jugadas del experto: exactas con 8 o menos casillas abiertas, antes de eso a unos 0,3 puntos.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, puntúa %2</translation>
    </message>
    <message>
        <source>Marked: the dice score here</source>
        <translation>Marcada: los dados puntúan aquí</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>sin tirar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Tip: %1</source>
        <translation>Ejemplo: %1</translation>
    </message>
    <message>
        <source>Tip, die %1: %2</source>
        <translation>Ejemplo, dado %1: %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Has the turn</source>
        <translation>Tiene el turno</translation>
    </message>
</context>
<context>
    <name>Start notice</name>
    <message>
        <source>Welcome to Ruvello II!</source>
        <translation>¡Bienvenido a Ruvello II!</translation>
    </message>
    <message>
        <source>A game of six dice for one to four players; any seat can be played by the computer (names D1 to D4).</source>
        <translation>Un juego de seis dados para uno a cuatro jugadores; la máquina puede jugar cualquier puesto (nombres D1 a D4).</translation>
    </message>
    <message>
        <source>• File, New game (F2) starts a game.</source>
        <translation>• Archivo, Nueva partida (F2) empieza una partida.</translation>
    </message>
    <message>
        <source>• Throw (or the key K) throws every die you do not hold. Click a die (or press 1 to 6) to hold it: held dice turn red.</source>
        <translation>• Tirar (o la tecla K) tira todos los dados que no guardas. Haz clic en un dado (o pulsa del 1 al 6) para guardarlo: los dados guardados se vuelven rojos.</translation>
    </message>
    <message>
        <source>• Click a category to enter your dice. Throws you leave unused are kept for your later turns.</source>
        <translation>• Haz clic en una categoría para anotar tus dados. Las tiradas que no usas se guardan para tus turnos siguientes.</translation>
    </message>
    <message>
        <source>Press OK to begin.</source>
        <translation>Pulsa OK para empezar.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games by Total sum</source>
        <translation>Partidas por total</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Peor</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Perdido</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Points given away a decision</source>
        <translation>Puntos perdidos por decisión</translation>
    </message>
    <message>
        <source>What the dice gave a game</source>
        <translation>Lo que dieron los dados por partida</translation>
    </message>
    <message>
        <source>Points given away a decision, last games</source>
        <translation>Puntos perdidos por decisión, últimas partidas</translation>
    </message>
    <message>
        <source>Games, the latest first</source>
        <translation>Partidas, la última primero</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Aún no se ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Games of %1, the latest first</source>
        <translation>Partidas de %1, la última primero</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of &quot;%1&quot; could not be read (%2).</source>
        <comment>%n line of &quot;%1&quot; could not be read (%2).</comment>
        <translation>
            <numerusform>%n línea de «%1» no se pudo leer (%2).</numerusform>
            <numerusform>%n líneas de «%1» no se pudieron leer (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games are left out: the rules refuse them.</source>
        <comment>%n game is left out: the rules refuse them.</comment>
        <translation>
            <numerusform>%n partida queda fuera: las reglas la rechazan.</numerusform>
            <numerusform>%n partidas quedan fuera: las reglas las rechazan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Total sum</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>El juego hablará %1 desde el próximo inicio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Best moves, and the Total sum each expects</source>
        <translation>Mejores jugadas y su Total esperado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>High score 1-10</source>
        <translation>Récords 1-10</translation>
    </message>
    <message>
        <source>Throws left:</source>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Reset hold</source>
        <translation>Soltar todos</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Hi-score list</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Volver</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Hi-score </source>
        <translation>Récord </translation>
    </message>
    <message>
        <source>Are you satisfied with your selection?</source>
        <translation>¿Estás satisfecho con tu elección?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>This option can  be disabled in the settings menu</source>
        <translation>Esta pregunta se puede desactivar en el menú Opciones</translation>
    </message>
    <message>
        <source>Reset the hi-score list? All 100 places will be lost.</source>
        <translation>¿Borrar la lista de récords? Se perderán los 100 puestos.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Player %1 is the computer</source>
        <translation>El jugador %1 es la máquina</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Analizar la partida</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
</TS>
