<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>© Équipe Tallyhop</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tallyhop</source>
        <translation>À propos de Tallyhop</translation>
    </message>
    <message>
        <source>Tallyhop icon</source>
        <translation>Icône de Tallyhop</translation>
    </message>
</context>
<context>
    <name>tallyhop::CommandLine</name>
    <message>
        <source>Read the directions (Help, Directions) from &lt;path&gt;.</source>
        <translation>Lire le mode d’emploi (Aide, Mode d’emploi) depuis &lt;path&gt;.</translation>
    </message>
    <message>
        <source>Start without the splash window.</source>
        <translation>Démarrer sans l’écran d’accueil.</translation>
    </message>
    <message>
        <source>Play no sounds.</source>
        <translation>Ne jouer aucun son.</translation>
    </message>
    <message>
        <source>An arithmetic-drill game for one or two players.</source>
        <translation>Un jeu d’entraînement au calcul pour un ou deux joueurs.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;: Tallyhop takes options only (see --help).</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;»&#xa0;: Tallyhop n’accepte que des options (voir --help).</translation>
    </message>
</context>
<context>
    <name>tallyhop::EndGameDialog</name>
    <message>
        <source>End Game</source>
        <translation>Fin de la partie</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>tallyhop::EquationOptionsDialog</name>
    <message>
        <source>Highest Number :</source>
        <translation>Nombre le plus grand&#xa0;:</translation>
    </message>
    <message>
        <source>Equation Type:</source>
        <translation>Type d’opération&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Equation Options</source>
        <translation>Options de calcul</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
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
        <translation>Anonyme</translation>
    </message>
</context>
<context>
    <name>tallyhop::HelpWindow</name>
    <message>
        <source>&lt;h2&gt;The directions could not be opened&lt;/h2&gt;&lt;p&gt;There is no readable help file at &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Start Tallyhop with &lt;tt&gt;--help-file&lt;/tt&gt; and the path of the directions page to read them from another place.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Le mode d’emploi n’a pas pu être ouvert&lt;/h2&gt;&lt;p&gt;Il n’y a aucun fichier d’aide lisible à l’emplacement &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Lance Tallyhop avec &lt;tt&gt;--help-file&lt;/tt&gt; et le chemin de la page du mode d’emploi pour le lire depuis un autre endroit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Directions for Tallyhop</source>
        <extracomment>The title of a directions page that has none of its own.</extracomment>
        <translation>Mode d’emploi de Tallyhop</translation>
    </message>
    <message>
        <source>&lt;h2&gt;The directions could not be opened&lt;/h2&gt;&lt;p&gt;The page &lt;b&gt;%1&lt;/b&gt; is larger than %2 MiB, far more than any page of the directions, so it has not been read.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Le mode d’emploi n’a pas pu être ouvert&lt;/h2&gt;&lt;p&gt;La page &lt;b&gt;%1&lt;/b&gt; dépasse %2&#xa0;Mio, bien plus que n’importe quelle page du mode d’emploi&#xa0;; elle n’a donc pas été lue.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallyhop::MainWindow</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Number Of Players</source>
        <translation>&amp;Nombre de joueurs</translation>
    </message>
    <message>
        <source>&amp;Equation Options</source>
        <translation>Options de &amp;calcul</translation>
    </message>
    <message>
        <source>Hall Of &amp;Fame</source>
        <translation>&amp;Tableau d’honneur</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Directions</source>
        <translation>&amp;Mode d’emploi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Tallyhop</translation>
    </message>
    <message>
        <source>Hall Of Fame Records Deleted.</source>
        <translation>Le tableau d’honneur a été effacé.</translation>
    </message>
    <message>
        <source>Sorry, that&apos;s not the right password.</source>
        <translation>Désolé, ce n’est pas le bon mot de passe.</translation>
    </message>
    <message>
        <source>Playing field</source>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Balle</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Keypad %1</source>
        <translation>Pavé numérique %1</translation>
    </message>
    <message>
        <source>Keypad Clear</source>
        <translation>Pavé numérique Effacer</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>Player %1 score %2</source>
        <translation>Joueur %1, score&#xa0;: %2</translation>
    </message>
    <message>
        <source>The ball is heading for this tile.</source>
        <translation>La balle se dirige vers cette carte.</translation>
    </message>
    <message>
        <source>What is %1?</source>
        <translation>Combien font %1&#xa0;?</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Aire de jeu</translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation>Tableau d’honneur</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>left row %1</source>
        <translation>à gauche, rangée %1</translation>
    </message>
    <message>
        <source>right row %1</source>
        <translation>à droite, rangée %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A tile&apos;s name: its equation in words, then where it is (&quot;3 plus 7, left row 2&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Player %1 answer, left</source>
        <translation>Réponse du joueur %1, à gauche</translation>
    </message>
    <message>
        <source>Player %1 answer, right</source>
        <translation>Réponse du joueur %1, à droite</translation>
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
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Play Tallyhop as:</source>
        <translation>Jouer à Tallyhop&#xa0;:</translation>
    </message>
    <message>
        <source>One Player Game</source>
        <translation>Partie à un joueur</translation>
    </message>
    <message>
        <source>Two Player Game</source>
        <translation>Partie à deux joueurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tallyhop::SplashWindow</name>
    <message>
        <source>Tallyhop icon</source>
        <translation>Icône de Tallyhop</translation>
    </message>
</context>
<context>
    <name>tallyhop::rally</name>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
</context>
<context>
    <name>tallyhop::results</name>
    <message>
        <source>low.</source>
        <extracomment>Ends &quot;your answer of 12 was too ...&quot;: the answer was below the right one.</extracomment>
        <translation>basse.</translation>
    </message>
    <message>
        <source>high.</source>
        <extracomment>Ends &quot;your answer of 12 was too ...&quot;: the answer was above the right one.</extracomment>
        <translation>élevée.</translation>
    </message>
    <message>
        <source>Sorry, %1, you did not enter your answer on time.</source>
        <extracomment>%1 is the player who missed, &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>Désolé, %1, tu n’as pas saisi ta réponse à temps.</translation>
    </message>
    <message>
        <source>Sorry, %1, your answer of %2 was too %3</source>
        <extracomment>%1 is the player who missed, %2 the answer given, %3 &quot;low.&quot; or &quot;high.&quot;.</extracomment>
        <translation>Désolé, %1, ta réponse %2 était trop %3</translation>
    </message>
    <message>
        <source>Sorry, you did not enter your answer on time.</source>
        <translation>Désolé, tu n’as pas saisi ta réponse à temps.</translation>
    </message>
    <message>
        <source>Sorry, your answer of %1 was too %2</source>
        <extracomment>%1 is the answer given, %2 &quot;low.&quot; or &quot;high.&quot;.</extracomment>
        <translation>Désolé, ta réponse %1 était trop %2</translation>
    </message>
    <message>
        <source>Enter your name, then click OK</source>
        <translation>Saisis ton nom, puis clique sur OK</translation>
    </message>
    <message>
        <source>%1, this score is so good you may enter the Hall Of Fame!!</source>
        <extracomment>%1 is the winner, &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1, ce score est si bon que tu entres au tableau d’honneur&#xa0;!!</translation>
    </message>
    <message>
        <source>However, this score is so good you may enter the Hall Of Fame!!</source>
        <translation>Pourtant, ce score est si bon que tu entres au tableau d’honneur&#xa0;!!</translation>
    </message>
    <message>
        <source>%1 wins!</source>
        <extracomment>%1 is the winner, &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Although you both played a good game, the winning score is not quite high enough to enter the Hall Of Fame.</source>
        <translation>Vous avez bien joué tous les deux, mais le score du gagnant n’est pas tout à fait assez élevé pour entrer au tableau d’honneur.</translation>
    </message>
    <message>
        <source>Although you played a good game, this score is not quite high enough to enter the Hall Of Fame.</source>
        <translation>Tu as bien joué, mais ce score n’est pas tout à fait assez élevé pour entrer au tableau d’honneur.</translation>
    </message>
</context>
</TS>
