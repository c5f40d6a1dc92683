<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tallyhop::AboutDialog</name>
    <message>
        <source>v%1</source>
        <extracomment>%1 is the release number, such as 1.0.0. The splash gives this line little room.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <source>© Tallyhop team</source>
        <extracomment>The splash gives this line little room.</extracomment>
        <translation>© Tallyhop-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tallyhop</source>
        <translation>Über Tallyhop</translation>
    </message>
    <message>
        <source>Tallyhop icon</source>
        <translation>Tallyhop-Symbol</translation>
    </message>
</context>
<context>
    <name>tallyhop::CommandLine</name>
    <message>
        <source>Read the directions (Help, Directions) from &lt;path&gt;.</source>
        <translation>Die Anleitung (Hilfe, Anleitung) aus &lt;path&gt; lesen.</translation>
    </message>
    <message>
        <source>Start without the splash window.</source>
        <translation>Ohne Startbild starten.</translation>
    </message>
    <message>
        <source>Play no sounds.</source>
        <translation>Keine Töne abspielen.</translation>
    </message>
    <message>
        <source>An arithmetic-drill game for one or two players.</source>
        <translation>Ein Rechentrainingsspiel für einen oder zwei Spieler.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: Tallyhop takes options only (see --help).</source>
        <translation>Unerwartetes Argument „%1“: Tallyhop nimmt nur Optionen an (siehe --help).</translation>
    </message>
</context>
<context>
    <name>tallyhop::EndGameDialog</name>
    <message>
        <source>End Game</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal spielen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tallyhop::EquationOptionsDialog</name>
    <message>
        <source>Highest Number :</source>
        <translation>Größte Zahl:</translation>
    </message>
    <message>
        <source>Equation Type:</source>
        <translation>Rechenart:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Equation Options</source>
        <translation>Rechenoptionen</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
</context>
<context>
    <name>tallyhop::GetNameDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The Hall Of Fame name of a winner who gave none.</extracomment>
        <translation>Anonym</translation>
    </message>
</context>
<context>
    <name>tallyhop::HelpWindow</name>
    <message>
        <source>&lt;h2&gt;The directions could not be opened&lt;/h2&gt;&lt;p&gt;There is no readable help file at &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Start Tallyhop with &lt;tt&gt;--help-file&lt;/tt&gt; and the path of the directions page to read them from another place.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Anleitung konnte nicht geöffnet werden&lt;/h2&gt;&lt;p&gt;Unter &lt;b&gt;%1&lt;/b&gt; gibt es keine lesbare Hilfedatei.&lt;/p&gt;&lt;p&gt;Starte Tallyhop mit &lt;tt&gt;--help-file&lt;/tt&gt; und dem Pfad der Anleitungsseite, um sie von einem anderen Ort zu lesen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Directions for Tallyhop</source>
        <extracomment>The title of a directions page that has none of its own.</extracomment>
        <translation>Anleitung für Tallyhop</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The directions could not be opened&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; is larger than %2 MiB, far more than any page of the directions, so it has not been read.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Die Anleitung konnte nicht geöffnet werden&lt;/h2&gt;&lt;p&gt;Die Seite &lt;b&gt;%1&lt;/b&gt; ist größer als %2 MiB, viel mehr als jede Seite der Anleitung, und wurde deshalb nicht gelesen.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallyhop::MainWindow</name>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Number Of Players</source>
        <translation>&amp;Anzahl der Spieler</translation>
    </message>
    <message>
        <source>&amp;Equation Options</source>
        <translation>&amp;Rechenoptionen</translation>
    </message>
    <message>
        <source>Hall Of &amp;Fame</source>
        <translation>&amp;Ruhmeshalle</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Directions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Tallyhop</translation>
    </message>
    <message>
        <source>Hall Of Fame Records Deleted.</source>
        <translation>Die Einträge der Ruhmeshalle wurden gelöscht.</translation>
    </message>
    <message>
        <source>Sorry, that&apos;s not the right password.</source>
        <translation>Leider ist das nicht das richtige Passwort.</translation>
    </message>
    <message>
        <source>Playing field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>Ziffernblock %1</translation>
    </message>
    <message>
        <source>Keypad Clear</source>
        <translation>Ziffernblock Löschen</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Player %1 score %2</source>
        <translation>Spieler %1, Punkte: %2</translation>
    </message>
    <message>
        <source>The ball is heading for this tile.</source>
        <translation>Der Ball fliegt auf diese Karte zu.</translation>
    </message>
    <message>
        <source>What is %1?</source>
        <translation>Wie viel ist %1?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Spielbereich</translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>left row %1</source>
        <translation>links, Reihe %1</translation>
    </message>
    <message>
        <source>right row %1</source>
        <translation>rechts, Reihe %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A tile&apos;s name: its equation in words, then where it is (&quot;3 plus 7, left row 2&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Player %1 answer, left</source>
        <translation>Antwort von Spieler %1, links</translation>
    </message>
    <message>
        <source>Player %1 answer, right</source>
        <translation>Antwort von Spieler %1, rechts</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A score that has just changed, then the next question: &quot;Score 3. What is 4 plus 5?&quot;</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>tallyhop::NumberOfPlayersDialog</name>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Play Tallyhop as:</source>
        <translation>Tallyhop spielen mit:</translation>
    </message>
    <message>
        <source>One Player Game</source>
        <translation>Einem Spieler</translation>
    </message>
    <message>
        <source>Two Player Game</source>
        <translation>Zwei Spielern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tallyhop::SplashWindow</name>
    <message>
        <source>Tallyhop icon</source>
        <translation>Tallyhop-Symbol</translation>
    </message>
</context>
<context>
    <name>tallyhop::rally</name>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
</context>
<context>
    <name>tallyhop::results</name>
    <message>
        <source>low.</source>
        <extracomment>Ends &quot;your answer of 12 was too ...&quot;: the answer was below the right one.</extracomment>
        <translation>niedrig.</translation>
    </message>
    <message>
        <source>high.</source>
        <extracomment>Ends &quot;your answer of 12 was too ...&quot;: the answer was above the right one.</extracomment>
        <translation>hoch.</translation>
    </message>
    <message>
        <source>Sorry, %1, you did not enter your answer on time.</source>
        <extracomment>%1 is the player who missed, &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>Schade, %1, du hast deine Antwort nicht rechtzeitig eingegeben.</translation>
    </message>
    <message>
        <source>Sorry, %1, your answer of %2 was too %3</source>
        <extracomment>%1 is the player who missed, %2 the answer given, %3 &quot;low.&quot; or &quot;high.&quot;.</extracomment>
        <translation>Schade, %1, deine Antwort %2 war zu %3</translation>
    </message>
    <message>
        <source>Sorry, you did not enter your answer on time.</source>
        <translation>Schade, du hast deine Antwort nicht rechtzeitig eingegeben.</translation>
    </message>
    <message>
        <source>Sorry, your answer of %1 was too %2</source>
        <extracomment>%1 is the answer given, %2 &quot;low.&quot; or &quot;high.&quot;.</extracomment>
        <translation>Schade, deine Antwort %1 war zu %2</translation>
    </message>
    <message>
        <source>Enter your name, then click OK</source>
        <translation>Gib deinen Namen ein und klicke dann auf OK</translation>
    </message>
    <message>
        <source>%1, this score is so good you may enter the Hall Of Fame!!</source>
        <extracomment>%1 is the winner, &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1, dieses Ergebnis ist so gut, dass du in die Ruhmeshalle kommst!!</translation>
    </message>
    <message>
        <source>However, this score is so good you may enter the Hall Of Fame!!</source>
        <translation>Aber dieses Ergebnis ist so gut, dass du in die Ruhmeshalle kommst!!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <extracomment>%1 is the winner, &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 gewinnt!</translation>
    </message>
    <message>
        <source>Although you both played a good game, the winning score is not quite high enough to enter the Hall Of Fame.</source>
        <translation>Ihr habt beide gut gespielt, aber das Ergebnis des Siegers reicht noch nicht ganz für die Ruhmeshalle.</translation>
    </message>
    <message>
        <source>Although you played a good game, this score is not quite high enough to enter the Hall Of Fame.</source>
        <translation>Du hast gut gespielt, aber dieses Ergebnis reicht noch nicht ganz für die Ruhmeshalle.</translation>
    </message>
</context>
</TS>
