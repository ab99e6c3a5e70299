<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>1 par</translation>
    </message>
    <message>
        <source>2 Pairs</source>
        <translation>2 par</translation>
    </message>
    <message>
        <source>3 Pairs</source>
        <translation>3 par</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Tretal</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Fyrtal</translation>
    </message>
    <message>
        <source>5 of a kind</source>
        <translation>Femtal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Kåk</translation>
    </message>
    <message>
        <source>Cottage</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torn</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chans</translation>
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
        <translation>Kasta</translation>
    </message>
    <message>
        <source>Throw all six again</source>
        <translation>Kasta om alla sex</translation>
    </message>
    <message>
        <source>Hold %1, throw</source>
        <translation>Behåll %1, kasta</translation>
    </message>
    <message>
        <source>Enter %1 (%2)</source>
        <translation>För in %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1, keep %n throws</source>
        <comment>%1, keep %n throw</comment>
        <translation>
            <numerusform>%1, spara %n kast</numerusform>
            <numerusform>%1, spara %n kast</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Its only option is --data-folder FOLDER, the folder for cfg.dat and hi.dat.</source>
        <translation>Dess enda flagga är --data-folder MAPP, mappen för cfg.dat och hi.dat.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 is missing, so it cannot be copied into the data folder %2.</source>
        <translation>Spelets standarddatafil %1 saknas, så den kan inte kopieras till datamappen %2.</translation>
    </message>
    <message>
        <source>The game&apos;s default data file %1 cannot be read, so it cannot be copied into the data folder %2.</source>
        <translation>Spelets standarddatafil %1 kan inte läsas, så den kan inte kopieras till datamappen %2.</translation>
    </message>
    <message>
        <source>Installing the game again puts the default files back.</source>
        <translation>Installera spelet igen, så kommer standardfilerna tillbaka.</translation>
    </message>
    <message>
        <source>The default %1 cannot be copied into the data folder %2 (%3).</source>
        <translation>Standardfilen %1 kan inte kopieras till datamappen %2 (%3).</translation>
    </message>
    <message>
        <source>%1, on the way to it,</source>
        <translation>%1, på vägen dit,</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Datamappen %1 kan inte skapas: %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be made (%2).</source>
        <translation>Datamappen %1 kan inte skapas (%2).</translation>
    </message>
    <message>
        <source>The data file %1 cannot be looked at (%2).</source>
        <translation>Datafilen %1 kan inte undersökas (%2).</translation>
    </message>
    <message>
        <source>The game cannot start: --data-folder is not followed by a folder.</source>
        <translation>Spelet kan inte starta: --data-folder följs inte av någon mapp.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not know the argument &quot;%1&quot;.</source>
        <translation>Spelet kan inte starta: det känner inte till argumentet ”%1”.</translation>
    </message>
    <message>
        <source>The game cannot start: the folder after --data-folder is empty.</source>
        <translation>Spelet kan inte starta: mappen efter --data-folder är tom.</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>filen saknas</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>filen kan inte läsas</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>filen kan inte läsas (%1)</translation>
    </message>
    <message numerus="yes">
        <source>the file is empty; it needs %n lines</source>
        <translation>
            <numerusform>filen är tom; den behöver %n rad</numerusform>
            <numerusform>filen är tom; den behöver %n rader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file has only %n lines and needs %1</source>
        <comment>the file has only %n line and needs %1</comment>
        <translation>
            <numerusform>filen har bara %n rad och behöver %1</numerusform>
            <numerusform>filen har bara %n rader och behöver %1</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1 is too long (more than %2 bytes)</source>
        <translation>rad %1 är för lång (mer än %2 byte)</translation>
    </message>
    <message>
        <source>line %1 holds a number too large for the game</source>
        <translation>rad %1 innehåller ett tal som är för stort för spelet</translation>
    </message>
    <message>
        <source>the file cannot be written; any previous file is left as it was</source>
        <translation>filen kan inte skrivas; en tidigare fil lämnas som den var</translation>
    </message>
    <message>
        <source>the file cannot be written (%1); any previous file is left as it was</source>
        <translation>filen kan inte skrivas (%1); en tidigare fil lämnas som den var</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes</source>
        <translation>filen är större än %1 byte</translation>
    </message>
    <message>
        <source>what it holds cannot be used (%1)</source>
        <translation>innehållet går inte att använda (%1)</translation>
    </message>
    <message>
        <source>unknown problem</source>
        <translation>okänt problem</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be saved: %2.
Full path: %3</source>
        <translation>Datafilen ”%1” kunde inte sparas: %2.
Fullständig sökväg: %3</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; could not be loaded: %2.
Full path: %3</source>
        <translation>Datafilen ”%1” kunde inte läsas in: %2.
Fullständig sökväg: %3</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>en mapp</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>ett namngivet rör (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>en enhet</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en socket</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>en fil</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>något annat än en fil</translation>
    </message>
    <message>
        <source>it</source>
        <translation>den</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 finns inte</translation>
    </message>
    <message>
        <source>%1 is %2, not a file</source>
        <translation>%1 är %2, inte en fil</translation>
    </message>
    <message>
        <source>%1 is %2, not a folder</source>
        <translation>%1 är %2, inte en mapp</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which does not exist</source>
        <translation>%1 är en länk till %2, som inte finns</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a file</source>
        <translation>%1 är en länk till %2, som är %3, inte en fil</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which is %3, not a folder</source>
        <translation>%1 är en länk till %2, som är %3, inte en mapp</translation>
    </message>
    <message>
        <source>it was replaced at every attempt to lock it</source>
        <translation>den byttes ut vid varje försök att låsa den</translation>
    </message>
    <message>
        <source>Ruvello II is already running with the files in %1.
Switch to that window, or end it before starting the game again.</source>
        <translation>Ruvello II körs redan med filerna i %1.
Byt till det fönstret, eller avsluta det innan du startar spelet igen.</translation>
    </message>
    <message>
        <source>The game cannot start: its lock file %1 cannot be locked (%2), so it could not keep a second copy from saving over this one&apos;s files.
Remove it, and start the game again.</source>
        <translation>Spelet kan inte starta: dess låsfil %1 kan inte låsas (%2), så det kunde inte hindra en andra kopia från att spara över den här kopians filer.
Ta bort den och starta spelet igen.</translation>
    </message>
    <message>
        <source>The game is not in the statistics.</source>
        <translation>Spelet finns inte med i statistiken.</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued, and the file could not be moved out of the way: %1</source>
        <translation>Det oavslutade spelet kan inte fortsättas, och filen gick inte att flytta undan: %1</translation>
    </message>
    <message>
        <source>The unfinished game cannot be continued; the file is kept as &quot;game.json.bad&quot;.</source>
        <translation>Det oavslutade spelet kan inte fortsättas; filen sparas som ”game.json.bad”.</translation>
    </message>
    <message>
        <source>The game goes on, but it cannot be continued after the program ends until the file can be saved again.</source>
        <translation>Spelet fortsätter, men det kan inte fortsättas efter att programmet avslutats förrän filen kan sparas igen.</translation>
    </message>
    <message>
        <source>the rules refuse %1</source>
        <translation>reglerna tillåter inte %1</translation>
    </message>
    <message>
        <source>The new setting holds until the game is closed; it is saved again at the next change and at Exit.</source>
        <translation>Den nya inställningen gäller tills spelet stängs; den sparas igen vid nästa ändring och vid Avsluta.</translation>
    </message>
    <message>
        <source>Move it out of the way, or delete it: without it the game starts with the classic computer player and keeps the next choice in a new %1.</source>
        <translation>Flytta undan den eller ta bort den: utan den startar spelet med den klassiska datorspelaren och sparar nästa val i en ny %1.</translation>
    </message>
    <message>
        <source>Start the game again: the next start copies in the default from %1.</source>
        <translation>Starta spelet igen: nästa start kopierar in standardfilen från %1.</translation>
    </message>
    <message>
        <source>Put a file where the link points, or delete the link: the next start copies in the default from %1.</source>
        <translation>Lägg en fil där länken pekar, eller ta bort länken: nästa start kopierar in standardfilen från %1.</translation>
    </message>
    <message>
        <source>To start again with the default file, delete or rename it: the next start copies in the default from %1.</source>
        <translation>Ta bort eller byt namn på den för att börja om med standardfilen: nästa start kopierar in standardfilen från %1.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 there, or start the game with the ruvello command, which copies it in.</source>
        <translation>Lägg en kopia av spelets standardfil %1 där, eller starta spelet med kommandot ruvello, som kopierar in den.</translation>
    </message>
    <message>
        <source>Put a copy of the game&apos;s default %1 where the link points, or in place of the link.</source>
        <translation>Lägg en kopia av spelets standardfil %1 där länken pekar, eller i stället för länken.</translation>
    </message>
    <message>
        <source>Move it out of the way, and put a copy of the game&apos;s default %1 in its place.</source>
        <translation>Flytta undan det, och lägg en kopia av spelets standardfil %1 i dess ställe.</translation>
    </message>
    <message>
        <source>Let this user read the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Låt den här användaren läsa filen, eller ersätt den med en kopia av spelets standardfil %1.</translation>
    </message>
    <message>
        <source>Mend the file, or replace it with a copy of the game&apos;s default %1.</source>
        <translation>Laga filen, eller ersätt den med en kopia av spelets standardfil %1.</translation>
    </message>
    <message>
        <source>the places won</source>
        <translation>de vunna platserna</translation>
    </message>
    <message>
        <source>changed settings</source>
        <translation>ändrade inställningar</translation>
    </message>
    <message>
        <source>the choice of computer player</source>
        <translation>valet av datorspelare</translation>
    </message>
    <message>
        <source>an unfinished game</source>
        <translation>ett oavslutat spel</translation>
    </message>
    <message>
        <source>the games played</source>
        <translation>de spelade spelen</translation>
    </message>
    <message>
        <source>the names of the last game</source>
        <translation>namnen från det senaste spelet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced</source>
        <translation>”%1” kan inte ersättas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be replaced (%2)</source>
        <translation>”%1” kan inte ersättas (%2)</translation>
    </message>
    <message>
        <source>The data files in %1 cannot be saved: %2.
The game can be played, but %3 will not be kept.</source>
        <translation>Datafilerna i %1 kan inte sparas: %2.
Spelet kan spelas, men %3 sparas inte.</translation>
    </message>
    <message>
        <source>The game cannot start: --language is not followed by a language.</source>
        <translation>Spelet kan inte starta: --language följs inte av något språk.</translation>
    </message>
    <message>
        <source>The game cannot start: it does not speak the language &quot;%1&quot; that --language names (it speaks en, de, fr, sv and es).</source>
        <translation>Spelet kan inte starta: det talar inte språket ”%1” som --language anger (det talar en, de, fr, sv och es).</translation>
    </message>
    <message>
        <source>no &quot;%1&quot;</source>
        <translation>inget ”%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>”%1” är inget heltal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not %3 to %4</source>
        <translation>”%1” är %2, inte %3 till %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>”%1” är varken true eller false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>”%1” är ingen text</translation>
    </message>
    <message>
        <source>&quot;held&quot; is not a list of dice</source>
        <translation>”held” är ingen lista med tärningar</translation>
    </message>
    <message>
        <source>a held die is not a whole number</source>
        <translation>en hållen tärning är inget heltal</translation>
    </message>
    <message>
        <source>a held die is %1, not 1 to 6</source>
        <translation>en hållen tärning är %1, inte 1 till 6</translation>
    </message>
    <message>
        <source>&quot;faces&quot; is not a list of six faces</source>
        <translation>”faces” är ingen lista med sex sidor</translation>
    </message>
    <message>
        <source>a face is not a whole number</source>
        <translation>en sida är inget heltal</translation>
    </message>
    <message>
        <source>a face is %1, not 1 to 6</source>
        <translation>en sida är %1, inte 1 till 6</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no category</source>
        <translation>”%1” är ingen kategori</translation>
    </message>
    <message>
        <source>not a move</source>
        <translation>inget drag</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no move</source>
        <translation>”%1” är inget drag</translation>
    </message>
    <message>
        <source>not a game: no object of names and values</source>
        <translation>inget spel: inget objekt med namn och värden</translation>
    </message>
    <message>
        <source>format %1 is not one this program reads</source>
        <translation>format %1 kan inte läsas av det här programmet</translation>
    </message>
    <message>
        <source>&quot;seats&quot; is not a list of 1 to 4 names</source>
        <translation>”seats” är ingen lista med 1 till 4 namn</translation>
    </message>
    <message>
        <source>a seat&apos;s name is not a text</source>
        <translation>en plats namn är ingen text</translation>
    </message>
    <message>
        <source>&quot;computerPlayers&quot; is &quot;%1&quot;, not &quot;classic&quot;, &quot;strong&quot; or &quot;expert&quot;</source>
        <translation>”computerPlayers” är ”%1”, inte ”classic”, ”strong” eller ”expert”</translation>
    </message>
    <message>
        <source>&quot;moves&quot; is not a list</source>
        <translation>”moves” är ingen lista</translation>
    </message>
    <message>
        <source>move %1: </source>
        <translation>drag %1: </translation>
    </message>
    <message>
        <source>it is no JSON text</source>
        <translation>den är ingen JSON-text</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>rad %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened to add to it</source>
        <translation>den kan inte öppnas för att lägga till i den</translation>
    </message>
    <message>
        <source>the disk took only part of the game</source>
        <translation>disken tog bara emot en del av spelet</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Player:%1 reached the %2 place!</source>
        <translation>%1 nådde plats %2!</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 och %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Continue the unfinished game of %1 (round %2 of %3)?</source>
        <translation>Fortsätta det oavslutade spelet med %1 (omgång %2 av %3)?</translation>
    </message>
    <message>
        <source>a throw outside a seat&apos;s turn</source>
        <translation>ett kast utanför en plats tur</translation>
    </message>
    <message>
        <source>a throw with the stock of seat %1 used up</source>
        <translation>ett kast när plats %1 har slut på kast</translation>
    </message>
    <message>
        <source>a die with no face 1 to 6</source>
        <translation>en tärning utan sida 1 till 6</translation>
    </message>
    <message>
        <source>a die held before the turn&apos;s first throw</source>
        <translation>en tärning hållen före turens första kast</translation>
    </message>
    <message>
        <source>a held die that changed its face</source>
        <translation>en hållen tärning som bytte sida</translation>
    </message>
    <message>
        <source>dice held outside the time between throws</source>
        <translation>tärningar hållna utanför tiden mellan kasten</translation>
    </message>
    <message>
        <source>an entry of seat %1 while seat %2 is on turn</source>
        <translation>en införing av plats %1 medan plats %2 har turen</translation>
    </message>
    <message>
        <source>an entry that the sheet or the dice refuse</source>
        <translation>en införing som blocket eller tärningarna inte tillåter</translation>
    </message>
    <message>
        <source>an entry of %1 where the dice score %2</source>
        <translation>en införing av %1 där tärningarna ger %2</translation>
    </message>
    <message>
        <source>an Undo with no entry to take back</source>
        <translation>en ångring utan införing att ta tillbaka</translation>
    </message>
    <message>
        <source>a throw</source>
        <translation>ett kast</translation>
    </message>
    <message>
        <source>a hold</source>
        <translation>ett hållande</translation>
    </message>
    <message>
        <source>an entry</source>
        <translation>en införing</translation>
    </message>
    <message>
        <source>an Undo</source>
        <translation>en ångring</translation>
    </message>
    <message>
        <source>an answer</source>
        <translation>ett svar</translation>
    </message>
    <message>
        <source>a hint</source>
        <translation>en ledtråd</translation>
    </message>
    <message>
        <source>the set-up holds %1 seats, not 1 to 4</source>
        <translation>uppställningen har %1 platser, inte 1 till 4</translation>
    </message>
    <message>
        <source>move %1 (%2) after the game&apos;s end</source>
        <translation>drag %1 (%2) efter spelets slut</translation>
    </message>
    <message>
        <source>move %1 (%2): %3</source>
        <translation>drag %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Hi-score list</name>
    <message>
        <source>Place</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Poäng</translation>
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
        <translation>%1, %2 mindre</translation>
    </message>
    <message>
        <source>No game is being played: &quot;&amp;New game&quot; (F2) starts one.</source>
        <translation>Inget spel pågår: ”&amp;Nytt spel” (F2) startar ett.</translation>
    </message>
    <message>
        <source>The computer plays this seat.</source>
        <translation>Datorn spelar den här platsen.</translation>
    </message>
    <message>
        <source>No throw is left for this turn.</source>
        <translation>Inga kast kvar den här omgången.</translation>
    </message>
    <message>
        <source>Throw first: a turn begins with a throw of all six dice.</source>
        <translation>Kasta först: en omgång börjar med ett kast med alla sex tärningarna.</translation>
    </message>
    <message>
        <source>Expected Total sum: %1</source>
        <translation>Väntad totalsumma: %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Hi-score list</source>
        <translation>&amp;Topplista</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Undo in games with Computer</source>
        <translation>&amp;Ångra i spel med dator</translation>
    </message>
    <message>
        <source>&amp;Tip</source>
        <translation>&amp;Exempel</translation>
    </message>
    <message>
        <source>&amp;Dices</source>
        <translation>&amp;Tärningar</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Långsamt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snabbt</translation>
    </message>
    <message>
        <source>&amp;Time delay between CMP turns</source>
        <translation>&amp;Paus mellan datorns omgångar</translation>
    </message>
    <message>
        <source>&amp;Long</source>
        <translation>&amp;Lång</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medel</translation>
    </message>
    <message>
        <source>&amp;Short</source>
        <translation>&amp;Kort</translation>
    </message>
    <message>
        <source>Computer &amp;players</source>
        <translation>&amp;Datorspelare</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisk</translation>
    </message>
    <message>
        <source>&amp;Strong</source>
        <translation>&amp;Stark</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regler</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Ledtråd</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Genomgång</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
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
        <translation>Inga hållna</translation>
    </message>
    <message>
        <source>Held:%1</source>
        <translation>Hållna:%1</translation>
    </message>
    <message>
        <source>%1&apos;s %2 taken back</source>
        <translation>%1: %2 ångrad</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %2, %n points</source>
        <comment>%1 entered %2, %n point</comment>
        <translation>
            <numerusform>%1 förde in %2, %n poäng</numerusform>
            <numerusform>%1 förde in %2, %n poäng</numerusform>
        </translation>
    </message>
    <message>
        <source>, held:%1</source>
        <translation>, hållna:%1</translation>
    </message>
    <message>
        <source>no throws left</source>
        <translation>inga kast kvar</translation>
    </message>
    <message numerus="yes">
        <source>%n throws left</source>
        <comment>%n throw left</comment>
        <translation>
            <numerusform>%n kast kvar</numerusform>
            <numerusform>%n kast kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>New game: %1</source>
        <translation>Nytt spel: %1</translation>
    </message>
    <message>
        <source>Game over:%1</source>
        <translation>Spelet slut:%1</translation>
    </message>
    <message>
        <source>%1&apos;s turn, %2</source>
        <translation>%1 på tur, %2</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Ledtråd:</translation>
    </message>
    <message numerus="yes">
        <source>%1 entered %n categories</source>
        <comment>%1 entered %n category</comment>
        <translation>
            <numerusform>%1 förde in %n kategori</numerusform>
            <numerusform>%1 förde in %n kategorier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n throws</source>
        <comment>%n throw</comment>
        <translation>
            <numerusform>%n kast</numerusform>
            <numerusform>%n kast</numerusform>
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
        <translation>Leta i:</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Review of the game</source>
        <translation>Genomgång av spelet</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Tärningar</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Kast</translation>
    </message>
    <message>
        <source>Move made</source>
        <translation>Gjort drag</translation>
    </message>
    <message>
        <source>Best move</source>
        <translation>Bästa drag</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Pris</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Omdöme</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Spara...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>best</source>
        <translation>bäst</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bra</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <translation>onoggrannhet</translation>
    </message>
    <message>
        <source>mistake</source>
        <translation>misstag</translation>
    </message>
    <message>
        <source>blunder</source>
        <translation>bock</translation>
    </message>
    <message>
        <source>No throw yet.</source>
        <translation>Inget kast än.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions, %1 points given away (%2 a decision)</source>
        <comment>%n decision, %1 points given away (%2 a decision)</comment>
        <translation>
            <numerusform>%n beslut, %1 poäng bortgivna (%2 per beslut)</numerusform>
            <numerusform>%n beslut, %1 poäng bortgivna (%2 per beslut)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n hints asked</source>
        <comment>, %n hint asked</comment>
        <translation>
            <numerusform>, %n ledtråd begärd</numerusform>
            <numerusform>, %n ledtrådar begärda</numerusform>
        </translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: Total sum %4.</source>
        <translation>Väntat vid start %1, tärningarna %2, besluten %3: totalsumma %4.</translation>
    </message>
    <message>
        <source>Expected at the start %1, the dice %2, the decisions %3: expected now %4.</source>
        <translation>Väntat vid start %1, tärningarna %2, besluten %3: väntat nu %4.</translation>
    </message>
    <message>
        <source>best: nothing given away; good: under 1 point; inaccuracy: under 3 points; mistake: under 8 points; blunder: 8 points or more.</source>
        <translation>bäst: inget bortgivet; bra: under 1 poäng; onoggrannhet: under 3 poäng; misstag: under 8 poäng; bock: 8 poäng eller mer.</translation>
    </message>
    <message>
        <source>Ruvello II: the review of a game</source>
        <translation>Ruvello II: genomgång av ett spel</translation>
    </message>
    <message>
        <source>The Total sum expected through the game</source>
        <translation>Den väntade totalsumman genom spelet</translation>
    </message>
    <message>
        <source>Decisions of %1</source>
        <translation>Beslut för %1</translation>
    </message>
    <message>
        <source>Save the review</source>
        <translation>Spara genomgången</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webbsidor (*.html)</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>The dice showing 1, added up</source>
        <translation>Tärningarna som visar 1, sammanlagt</translation>
    </message>
    <message>
        <source>The dice showing 2, added up</source>
        <translation>Tärningarna som visar 2, sammanlagt</translation>
    </message>
    <message>
        <source>The dice showing 3, added up</source>
        <translation>Tärningarna som visar 3, sammanlagt</translation>
    </message>
    <message>
        <source>The dice showing 4, added up</source>
        <translation>Tärningarna som visar 4, sammanlagt</translation>
    </message>
    <message>
        <source>The dice showing 5, added up</source>
        <translation>Tärningarna som visar 5, sammanlagt</translation>
    </message>
    <message>
        <source>The dice showing 6, added up</source>
        <translation>Tärningarna som visar 6, sammanlagt</translation>
    </message>
    <message>
        <source>Two alike: 2 × the face, the highest pair</source>
        <translation>Två lika: 2 × värdet, det högsta paret</translation>
    </message>
    <message>
        <source>Two different pairs: 2 × both faces, highest two</source>
        <translation>Två olika par: 2 × båda värdena, de två högsta</translation>
    </message>
    <message>
        <source>Three pairs of different faces, 2 + 2 + 2 (not 4 + 2): all six added up</source>
        <translation>Tre par med olika värden, 2 + 2 + 2 (inte 4 + 2): alla sex sammanlagt</translation>
    </message>
    <message>
        <source>Three alike: 3 × the face, the highest three</source>
        <translation>Tre lika: 3 × värdet, de tre högsta</translation>
    </message>
    <message>
        <source>Four alike: 4 × the face</source>
        <translation>Fyra lika: 4 × värdet</translation>
    </message>
    <message>
        <source>Five alike: 5 × the face</source>
        <translation>Fem lika: 5 × värdet</translation>
    </message>
    <message>
        <source>1, 2, 3, 4 and 5, the sixth die free: 15</source>
        <translation>Liten stege 1, 2, 3, 4 och 5, sjätte tärningen fri: 15</translation>
    </message>
    <message>
        <source>2, 3, 4, 5 and 6, the sixth die free: 20</source>
        <translation>Stor stege 2, 3, 4, 5 och 6, sjätte tärningen fri: 20</translation>
    </message>
    <message>
        <source>1, 2, 3, 4, 5 and 6: 25</source>
        <translation>Full stege 1, 2, 3, 4, 5 och 6: 25</translation>
    </message>
    <message>
        <source>Three alike and a pair of another face (4 + 2, 3 + 3 too): 3 × higher three + 2 × pair</source>
        <translation>Tre lika och ett par av annat värde (även 4 + 2, 3 + 3): 3 × högre tretal + 2 × par</translation>
    </message>
    <message>
        <source>Three of one face and three of another, 3 + 3: all six added up</source>
        <translation>Tre av ett värde och tre av ett annat, 3 + 3: alla sex sammanlagt</translation>
    </message>
    <message>
        <source>A four and a pair of another face: all six dice</source>
        <translation>Ett fyrtal och ett par av annat värde: alla sex tärningarna</translation>
    </message>
    <message>
        <source>Any dice: all six added up</source>
        <translation>Vilka tärningar som helst: alla sex sammanlagt</translation>
    </message>
    <message>
        <source>All six alike: 50</source>
        <translation>Alla sex lika: 50</translation>
    </message>
    <message>
        <source>Throws</source>
        <translation>Kast</translation>
    </message>
    <message>
        <source>Every turn adds 3 throws to your stock, and throws you do not use stay in it for later turns. A throw rolls the dice you do not hold.</source>
        <translation>Varje omgång lägger 3 kast till ditt förråd, och kast som du inte använder sparas där till senare omgångar. Ett kast rullar tärningarna som du inte håller.</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Hålla</translation>
    </message>
    <message>
        <source>After a throw, click a die or press its number, 1 to 6, to hold it: it turns red and stays as it is. Click it again to let it go; the broom, &quot;Reset hold&quot;, lets all dice go.</source>
        <translation>Efter ett kast klickar du på en tärning eller trycker på dess nummer, 1 till 6, för att hålla den: den blir röd och ligger kvar som den är. Klicka igen för att släppa den; kvasten, ”Släpp alla”, släpper alla tärningar.</translation>
    </message>
    <message>
        <source>Entering</source>
        <translation>Föra in</translation>
    </message>
    <message>
        <source>Dark red captions mark the combinations the dice form. Click an open category to enter the dice there and end your turn; dice that do not form it score 0 in it. The game ends when the player whose turn comes has filled all twenty.</source>
        <translation>Mörkröda namn visar kombinationerna som tärningarna bildar. Klicka på en öppen kategori för att föra in tärningarna där och avsluta din omgång; tärningar som inte bildar den ger 0 där. Spelet slutar när spelaren som står på tur har fyllt alla tjugo.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Sum adds up the categories 1 to 6. A Sum above 83 earns a Bonus of 50: four of each face, 4 + 8 + 12 + 16 + 20 + 24 = 84, just make it. Total sum adds Sum, Bonus and the combinations.</source>
        <translation>Summa lägger ihop kategorierna 1 till 6. En Summa över 83 ger en Bonus på 50: fyra av varje värde, 4 + 8 + 12 + 16 + 20 + 24 = 84, räcker precis. Totalsumma lägger ihop Summa, Bonus och kombinationerna.</translation>
    </message>
    <message>
        <source>Computer seats</source>
        <translation>Datorns platser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>After you enter, until the next throw, the life buoy takes the entry back and gives you the turn again, with the same dice and throws left.</source>
        <translation>När du har fört in, fram till nästa kast, tar livbojen tillbaka det du förde in och ger dig turen igen, med samma tärningar och kast kvar.</translation>
    </message>
    <message>
        <source>throws</source>
        <translation>kastar</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <translation>1 till 6</translation>
    </message>
    <message>
        <source>hold or let go of a die</source>
        <translation>håll eller släpp en tärning</translation>
    </message>
    <message>
        <source>the coach&apos;s best moves</source>
        <translation>tränarens bästa drag</translation>
    </message>
    <message>
        <source>Tab, Space</source>
        <translation>Tab, Space</translation>
    </message>
    <message>
        <source>go to and press a button</source>
        <translation>gå till och tryck på knapp</translation>
    </message>
    <message>
        <source>these rules</source>
        <translation>de här reglerna</translation>
    </message>
    <message>
        <source>new game</source>
        <translation>nytt spel</translation>
    </message>
    <message>
        <source>hi-score list</source>
        <translation>topplista</translation>
    </message>
    <message>
        <source>Exit, keeping the hi-scores and settings</source>
        <translation>Avsluta, topplista och inställningar sparas</translation>
    </message>
    <message>
        <source>These dice score %1 here.</source>
        <translation>De här tärningarna ger %1 här.</translation>
    </message>
    <message>
        <source>Click, or press %1, to hold this die or let it go.</source>
        <translation>Klicka, eller tryck %1, för att hålla tärningen eller släppa den.</translation>
    </message>
    <message>
        <source>Throws the dice you do not hold (key K).</source>
        <translation>Kastar tärningarna som du inte håller (tangent K).</translation>
    </message>
    <message>
        <source>Lets all held dice go.</source>
        <translation>Släpper alla hållna tärningar.</translation>
    </message>
    <message>
        <source>Takes back the last entry.</source>
        <translation>Tar tillbaka det som fördes in sist.</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Så spelar du</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>Tick &quot;Computer&quot; in the set-up, or name a seat D1 to D4: the computer plays it, by the classic rules, as the strong player or the expert (Settings, &quot;Computer players&quot;). With &quot;Undo in games with Computer&quot; it asks first whether to keep your entry. &quot;Hint&quot; shows the expert&apos;s best moves: exact with 8 or fewer open, before that about 0.3 points off.</source>
        <translation>Kryssa i ”Dator” när spelet startar, eller döp en plats till D1–D4: datorn spelar den, efter de klassiska reglerna, som den starka spelaren eller som experten (Inställningar, ”Datorspelare”). Med ”Ångra i spel med dator” frågar den först om du vill behålla det du förde in. ”Ledtråd” visar expertens bästa drag: exakta med 8 eller färre öppna, dessförinnan omkring 0,3 poäng fel.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>one</source>
        <translation>ett</translation>
    </message>
    <message>
        <source>two</source>
        <translation>två</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fyra</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>%1, scores %2</source>
        <translation>%1, ger %2</translation>
    </message>
    <message>
        <source>Marked: the dice score here</source>
        <translation>Markerad: tärningarna ger poäng här</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Tärning %1: %2</translation>
    </message>
    <message>
        <source>not thrown</source>
        <translation>inte kastad</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Exempel</translation>
    </message>
    <message>
        <source>Tip: %1</source>
        <translation>Exempel: %1</translation>
    </message>
    <message>
        <source>Tip, die %1: %2</source>
        <translation>Exempel, tärning %1: %2</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öppen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Has the turn</source>
        <translation>Har turen</translation>
    </message>
</context>
<context>
    <name>Start notice</name>
    <message>
        <source>Welcome to Ruvello II!</source>
        <translation>Välkommen till Ruvello II!</translation>
    </message>
    <message>
        <source>A game of six dice for one to four players; any seat can be played by the computer (names D1 to D4).</source>
        <translation>Ett spel med sex tärningar för en till fyra spelare; datorn kan spela vilken plats som helst (namnen D1 till D4).</translation>
    </message>
    <message>
        <source>• File, New game (F2) starts a game.</source>
        <translation>• Arkiv, Nytt spel (F2) startar ett spel.</translation>
    </message>
    <message>
        <source>• Throw (or the key K) throws every die you do not hold. Click a die (or press 1 to 6) to hold it: held dice turn red.</source>
        <translation>• Kasta (eller tangenten K) kastar alla tärningar som du inte håller. Klicka på en tärning (eller tryck 1 till 6) för att hålla den: hållna tärningar blir röda.</translation>
    </message>
    <message>
        <source>• Click a category to enter your dice. Throws you leave unused are kept for your later turns.</source>
        <translation>• Klicka på en kategori för att föra in dina tärningar. Kast som du inte använder sparas till dina senare omgångar.</translation>
    </message>
    <message>
        <source>Press OK to begin.</source>
        <translation>Tryck på OK för att börja.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Games by Total sum</source>
        <translation>Spel efter totalsumma</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spelare</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bästa</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sämsta</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Given away</source>
        <translation>Bortgivet</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Tur</translation>
    </message>
    <message>
        <source>Points given away a decision</source>
        <translation>Bortgivna poäng per beslut</translation>
    </message>
    <message>
        <source>What the dice gave a game</source>
        <translation>Vad tärningarna gav per spel</translation>
    </message>
    <message>
        <source>Points given away a decision, last games</source>
        <translation>Bortgivna poäng per beslut, senaste spelen</translation>
    </message>
    <message>
        <source>Games, the latest first</source>
        <translation>Spel, det senaste först</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Genomgång</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>No game has been finished yet.</source>
        <translation>Inget spel har avslutats än.</translation>
    </message>
    <message>
        <source>Games of %1, the latest first</source>
        <translation>Spel för %1, det senaste först</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of &quot;%1&quot; could not be read (%2).</source>
        <comment>%n line of &quot;%1&quot; could not be read (%2).</comment>
        <translation>
            <numerusform>%n rad i ”%1” kunde inte läsas (%2).</numerusform>
            <numerusform>%n rader i ”%1” kunde inte läsas (%2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games are left out: the rules refuse them.</source>
        <comment>%n game is left out: the rules refuse them.</comment>
        <translation>
            <numerusform>%n spel är utelämnat: reglerna godtar det inte.</numerusform>
            <numerusform>%n spel är utelämnade: reglerna godtar dem inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spelare</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Sum</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total sum</source>
        <translation>Totalsumma</translation>
    </message>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Spelet talar %1 från nästa start.</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Ledtråd</translation>
    </message>
    <message>
        <source>Best moves, and the Total sum each expects</source>
        <translation>Bästa dragen och väntad totalsumma</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>High score 1-10</source>
        <translation>Topplista 1-10</translation>
    </message>
    <message>
        <source>Throws left:</source>
        <translation>Kast kvar:</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Reset hold</source>
        <translation>Släpp alla</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Kasta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Hi-score list</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tillbaka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollställ</translation>
    </message>
    <message>
        <source>Hi-score </source>
        <translation>Topplista </translation>
    </message>
    <message>
        <source>Are you satisfied with your selection?</source>
        <translation>Är du nöjd med ditt val?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>This option can  be disabled in the settings menu</source>
        <translation>Den här frågan kan stängas av i menyn Inställningar</translation>
    </message>
    <message>
        <source>Reset the hi-score list? All 100 places will be lost.</source>
        <translation>Nollställa topplistan? Alla 100 platser försvinner.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Observera</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>Player %1 is the computer</source>
        <translation>Spelare %1 är datorn</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Namn på spelare %1</translation>
    </message>
    <message>
        <source>Review the game</source>
        <translation>Gå igenom spelet</translation>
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
