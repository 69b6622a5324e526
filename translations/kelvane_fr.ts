<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>kel::AboutBox</name>
    <message>
        <source>(c) 2026 The Kelvane developers</source>
        <translation>(c) 2026 Les développeurs de Kelvane</translation>
    </message>
    <message>
        <source>Tel. (555) 555-0147</source>
        <extracomment>A telephone number follows</extracomment>
        <translation>Tél. (555) 555-0147</translation>
    </message>
    <message>
        <source>Fax (555) 555-0148</source>
        <extracomment>A fax number follows</extracomment>
        <translation>Fax (555) 555-0148</translation>
    </message>
    <message>
        <source>About Kelvane</source>
        <translation>À propos de Kelvane</translation>
    </message>
    <message>
        <source>Kelvane logo</source>
        <translation>Logo de Kelvane</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Nom du programme</translation>
    </message>
    <message>
        <source>Kelvane follows your physical, emotional and intellectual cycles from the day you were born, finds the days when all three agree, and prints the chart for you.</source>
        <translation>Kelvane suit vos cycles physique, émotionnel et intellectuel depuis votre naissance, trouve les jours où les trois concordent et imprime le graphique pour vous.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>How to reach the Kelvane developers</source>
        <translation>Comment joindre les développeurs de Kelvane</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>Sous licence GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>BIORHYTHMS</source>
        <extracomment>Under the program&apos;s name in the About box&apos;s logo, in capitals (about ten letters fit)</extracomment>
        <translation>BIORYTHMES</translation>
    </message>
</context>
<context>
    <name>kel::ChartPicture</name>
    <message>
        <source>Kelvane chart, %1</source>
        <extracomment>The title of a saved chart picture; %1 is the birth date</extracomment>
        <translation>Graphique Kelvane, %1</translation>
    </message>
    <message>
        <source>Biorhythm chart for a birth on %1, from %2 to %3</source>
        <extracomment>The description of a saved chart picture; %1 the birth date, %2 and %3 the chart&apos;s first and last day</extracomment>
        <translation>Graphique des biorythmes pour une naissance le %1, du %2 au %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, SVG or PDF file name.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de fichier PNG, SVG ou PDF.</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>L’image n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <extracomment>File types offered by the save dialog</extracomment>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>Dessin SVG</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <extracomment>The save dialog&apos;s title, and that of the message when saving fails</extracomment>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot;.

%2

%3</source>
        <extracomment>%1 the file&apos;s name, %2 why, %3 what became of the file</extracomment>
        <translation>Le graphique n’a pas pu être enregistré sous «&#xa0;%1&#xa0;».

%2

%3</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Le fichier existant n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>kel::Cycles</name>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A cycle at its peak</extracomment>
        <translation>Au plus haut</translation>
    </message>
    <message>
        <source>Positive-Rising</source>
        <extracomment>A cycle above the axis and climbing</extracomment>
        <translation>Positif en hausse</translation>
    </message>
    <message>
        <source>Positive-Dropping</source>
        <extracomment>A cycle above the axis and falling</extracomment>
        <translation>Positif en baisse</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>A cycle crossing the axis: the day of change</extracomment>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Negative-Rising</source>
        <extracomment>A cycle below the axis and climbing</extracomment>
        <translation>Négatif en hausse</translation>
    </message>
    <message>
        <source>Negative-Dropping</source>
        <extracomment>A cycle below the axis and falling</extracomment>
        <translation>Négatif en baisse</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A cycle at its lowest</extracomment>
        <translation>Au plus bas</translation>
    </message>
</context>
<context>
    <name>kel::DateEditorPanel</name>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Mois de début</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Jour de début</translation>
    </message>
    <message>
        <source>Start year</source>
        <translation>Année de début</translation>
    </message>
    <message>
        <source>CHANGE DATES</source>
        <extracomment>The heading of the view that changes the dates, in capitals</extracomment>
        <translation>DATES</translation>
    </message>
    <message>
        <source>Birth:</source>
        <extracomment>Caption above the birth date&apos;s fields</extracomment>
        <translation>Naissance&#xa0;:</translation>
    </message>
    <message>
        <source>Start:</source>
        <extracomment>Caption above the start date&apos;s fields (the chart&apos;s first day)</extracomment>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Change:</source>
        <extracomment>Caption above the bar that changes the selected field</extracomment>
        <translation>Modifier&#xa0;:</translation>
    </message>
    <message>
        <source>Start date is</source>
        <extracomment>First of three lines of a message in a narrow box (about 16 characters a line)</extracomment>
        <translation>La date de début</translation>
    </message>
    <message>
        <source>before birth </source>
        <extracomment>Second of three lines of a message in a narrow box</extracomment>
        <translation>précède la date</translation>
    </message>
    <message>
        <source>date.</source>
        <extracomment>Third of three lines of a message in a narrow box</extracomment>
        <translation>de naissance.</translation>
    </message>
    <message>
        <source>Please adjust. </source>
        <extracomment>Below the message: the user is to change a date (about 16 characters)</extracomment>
        <translation>Corrigez-la.</translation>
    </message>
    <message>
        <source>Adjust the selected date field</source>
        <translation>Régler le champ de date choisi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK, close the date error</source>
        <translation>OK, fermer l’erreur de date</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A date field for a screen reader: %1 its role, %2 its value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>kel::DateTexts</name>
    <message>
        <source>%1 %2, %3</source>
        <comment>A long date: %1 the month&apos;s name, %2 the day, %3 the year</comment>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>A short date: %1 the month&apos;s abbreviation, %2 the day, %3 the year</comment>
        <translation>%2 %1 %3</translation>
    </message>
</context>
<context>
    <name>kel::HelpWindow</name>
    <message>
        <source>The link to %1 leads outside the help; it was not followed.</source>
        <translation>Le lien vers %1 mène hors de l’aide&#xa0;; il n’a pas été suivi.</translation>
    </message>
    <message>
        <source>The link to %1 leads outside the help&apos;s folder %2; it was not followed.</source>
        <translation>Le lien vers %1 mène hors du dossier de l’aide, %2&#xa0;; il n’a pas été suivi.</translation>
    </message>
    <message>
        <source>The link to %1 leads to %2, outside the help&apos;s folder %3; it was not followed.</source>
        <translation>Le lien vers %1 mène à %2, hors du dossier de l’aide, %3&#xa0;; il n’a pas été suivi.</translation>
    </message>
    <message>
        <source>The page %1 is outside the help; it was not loaded.</source>
        <translation>La page %1 se trouve hors de l’aide&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The page %1 is outside the help&apos;s folder %2; it was not loaded.</source>
        <translation>La page %1 se trouve hors du dossier de l’aide, %2&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The page %1 leads to %2, outside the help&apos;s folder %3; it was not loaded.</source>
        <translation>La page %1 renvoie à %2, hors du dossier de l’aide, %3&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The picture %1 is outside the help; it was not loaded.</source>
        <translation>L’image %1 se trouve hors de l’aide&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The picture %1 is outside the help&apos;s folder %2; it was not loaded.</source>
        <translation>L’image %1 se trouve hors du dossier de l’aide, %2&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The picture %1 leads to %2, outside the help&apos;s folder %3; it was not loaded.</source>
        <translation>L’image %1 renvoie à %2, hors du dossier de l’aide, %3&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The style sheet %1 is outside the help; it was not loaded.</source>
        <translation>La feuille de style %1 se trouve hors de l’aide&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The style sheet %1 is outside the help&apos;s folder %2; it was not loaded.</source>
        <translation>La feuille de style %1 se trouve hors du dossier de l’aide, %2&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>The style sheet %1 leads to %2, outside the help&apos;s folder %3; it was not loaded.</source>
        <translation>La feuille de style %1 renvoie à %2, hors du dossier de l’aide, %3&#xa0;; elle n’a pas été chargée.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L’aide n’est pas disponible</translation>
    </message>
    <message>
        <source>Reinstall Kelvane to get the help file back. Everything else in the program works without it.</source>
        <translation>Réinstallez Kelvane pour retrouver le fichier d’aide. Tout le reste du programme fonctionne sans lui.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Impossible d’afficher cette page</translation>
    </message>
    <message>
        <source>Back returns to the page before.</source>
        <translation>«&#xa0;Reculer&#xa0;» ramène à la page précédente.</translation>
    </message>
    <message>
        <source>The picture %1 was not shown: it is a compressed SVG picture, which the help does not draw.</source>
        <translation>L’image %1 n’a pas été affichée&#xa0;: c’est une image SVG compressée, que l’aide n’affiche pas.</translation>
    </message>
    <message>
        <source>The picture %1 is not a picture Kelvane can show.</source>
        <translation>Kelvane ne sait pas afficher l’image %1.</translation>
    </message>
    <message>
        <source>The picture %1 was not shown: %2.</source>
        <extracomment>%2 says what the picture would cost, from the help&apos;s limits</extracomment>
        <translation>L’image %1 n’a pas été affichée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>In the style sheet %1: %2%3</source>
        <extracomment>%1 the style sheet&apos;s file; %2%3 what was left out of it, a sentence whose first letter is made small</extracomment>
        <translation>Dans la feuille de style %1&#xa0;: %2%3</translation>
    </message>
    <message>
        <source>The picture %1 was not loaded: %2.</source>
        <extracomment>%2 says what the page&apos;s pictures and style sheets took already</extracomment>
        <translation>L’image %1 n’a pas été chargée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The style sheet %1 was not loaded: %2.</source>
        <translation>La feuille de style %1 n’a pas été chargée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>[picture not shown]</source>
        <translation>[image non affichée]</translation>
    </message>
    <message>
        <source>Kelvane Help</source>
        <translation>Aide de Kelvane</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Back to the place before (Alt+Left)</source>
        <translation>Revenir à l’endroit précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Avancer de nouveau (Alt+Droite)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find text in this page (Ctrl+F)</source>
        <translation>Rechercher du texte dans cette page (Ctrl+F)</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Finds the text again towards the top of the page</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Finds the text again towards the end of the page</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>The place before (Shift+F3)</source>
        <translation>L’occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>The next place (F3 or Enter)</source>
        <translation>L’occurrence suivante (F3 ou Entrée)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>From the end</source>
        <extracomment>The search went round the page and found the text again</extracomment>
        <translation>Reprise depuis la fin</translation>
    </message>
    <message>
        <source>From the top</source>
        <translation>Reprise depuis le début</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>... and %1 more that were not loaded.</source>
        <translation>... et %1 autres éléments non chargés.</translation>
    </message>
</context>
<context>
    <name>kel::InformationView</name>
    <message>
        <source>Biorhythm information</source>
        <translation>Informations sur les biorythmes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>%1

Reinstall Kelvane to get it back; the rest of the program works without it.</source>
        <extracomment>%1 says why the information text could not be read</extracomment>
        <translation>%1

Réinstallez Kelvane pour retrouver ce texte&#xa0;; le reste du programme fonctionne sans lui.</translation>
    </message>
</context>
<context>
    <name>kel::MainWindow</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Change Dates</source>
        <translation>&amp;Modifier les dates</translation>
    </message>
    <message>
        <source>&amp;Plot Bio-Rhythms</source>
        <translation>&amp;Tracer les biorythmes</translation>
    </message>
    <message>
        <source>&amp;Bio-Rhythms Information</source>
        <translation>&amp;Informations sur les biorythmes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Kelvane</source>
        <translation>À &amp;propos de Kelvane</translation>
    </message>
    <message>
        <source>Kelvane, Dates:  %1 (Birth), </source>
        <extracomment>The first half of the window&apos;s caption; %1 is the birth date</extracomment>
        <translation>Kelvane, dates&#xa0;:  %1 (naissance), </translation>
    </message>
    <message>
        <source>%1 (Start)</source>
        <extracomment>The second half of the window&apos;s caption; %1 is the start date</extracomment>
        <translation>%1 (début)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Kelvane information</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Informations Kelvane</translation>
    </message>
    <message>
        <source>Kelvane chart, %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the birth date</extracomment>
        <translation>Graphique Kelvane, %1</translation>
    </message>
    <message>
        <source>%1

The birth date in use was %2.</source>
        <extracomment>%1 says why the settings could not be saved; %2 is a date</extracomment>
        <translation>%1

La date de naissance utilisée était le %2.</translation>
    </message>
</context>
<context>
    <name>kel::Messages</name>
    <message>
        <source>&quot;%1&quot; already exists.

Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>«&#xa0;%1&#xa0;» existe déjà.

Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kel::Options</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte le programme.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte le programme.</translation>
    </message>
    <message>
        <source>Computes, plots and prints biorhythms: the physical, emotional and intellectual cycles that start at birth.</source>
        <translation>Calcule, trace et imprime les biorythmes : les cycles physique, émotionnel et intellectuel qui commencent à la naissance.</translation>
    </message>
</context>
<context>
    <name>kel::PlotView</name>
    <message>
        <source>Triple &amp;Search</source>
        <translation>&amp;Recherche triple</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>&amp;Arrêter la recherche</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Walks the current day on until all three cycles are high, low or critical together (Alt+S)</source>
        <translation>Avance le jour courant jusqu’à ce que les trois cycles soient ensemble hauts, bas ou critiques (Alt+R)</translation>
    </message>
    <message>
        <source>Stops the triple search at the day it has reached (Alt+S, Esc)</source>
        <translation>Arrête la recherche triple au jour qu’elle a atteint (Alt+A, Échap)</translation>
    </message>
    <message>
        <source>Moves the current day through the chart (Left, Right: a day; Page Up, Page Down: ten days)</source>
        <translation>Déplace le jour courant dans le graphique (Gauche, Droite : un jour ; Page précédente, Page suivante : dix jours)</translation>
    </message>
    <message>
        <source>Moves the chart through the life (Left, Right: 50 days; Page Up, Page Down: 365 days)</source>
        <translation>Déplace le graphique au fil de la vie (Gauche, Droite : 50 jours ; Page précédente, Page suivante : 365 jours)</translation>
    </message>
    <message>
        <source>Closes the chart (Alt+O, Esc)</source>
        <translation>Ferme le graphique (Alt+O, Échap)</translation>
    </message>
    <message>
        <source>Prints the days of the chart (Alt+P, Ctrl+P)</source>
        <translation>Imprime les jours du graphique (Alt+I, Ctrl+P)</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>&amp;Save chart as...</source>
        <translation>&amp;Enregistrer le graphique sous...</translation>
    </message>
    <message>
        <source>Current weekday</source>
        <translation>Jour de la semaine du jour courant</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Date du jour courant</translation>
    </message>
    <message>
        <source>Physical cycle state</source>
        <translation>État du cycle physique</translation>
    </message>
    <message>
        <source>Emotional cycle state</source>
        <translation>État du cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual cycle state</source>
        <translation>État du cycle intellectuel</translation>
    </message>
    <message>
        <source>Small change: the current day</source>
        <extracomment>What a screen reader calls the bar that moves the current day</extracomment>
        <translation>Petit pas : le jour courant</translation>
    </message>
    <message>
        <source>Large change: through the life</source>
        <extracomment>What a screen reader calls the bar that moves the chart through the life</extracomment>
        <translation>Grand pas : au fil de la vie</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <extracomment>What a screen reader calls the chart</extracomment>
        <translation>Graphique des biorythmes</translation>
    </message>
    <message>
        <source>Triple search</source>
        <extracomment>What a screen reader calls the status that tells how a search ended</extracomment>
        <translation>Recherche triple</translation>
    </message>
    <message>
        <source>Current day: %1</source>
        <extracomment>The day bar&apos;s description for a screen reader; %1 a date</extracomment>
        <translation>Jour courant : %1</translation>
    </message>
    <message>
        <source>Place in life: %1</source>
        <extracomment>The life bar&apos;s description for a screen reader; %1 a date</extracomment>
        <translation>Position dans la vie : %1</translation>
    </message>
    <message>
        <source>Born %1. Chart from %2 (Start) to %3 (End). Current day %4, %5: physical cycle %6, emotional cycle %7, intellectual cycle %8.</source>
        <extracomment>The chart as a screen reader describes it: %1 the birth date, %2 and %3 the chart&apos;s first and last day, %4 and %5 the current day&apos;s weekday and date, %6 to %8 the cycles&apos; states as the day panel shows them</extracomment>
        <translation>Naissance le %1. Graphique du %2 (début) au %3 (fin). Jour courant %4 %5 — cycle physique : %6 ; cycle émotionnel : %7 ; cycle intellectuel : %8.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the day panel for a screen reader: %1 what the row is, %2 what it shows</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Stop Search was pressed</source>
        <extracomment>Why a triple search ended: the user stopped it</extracomment>
        <translation>« Arrêter la recherche » a été pressé</translation>
    </message>
    <message>
        <source>all three cycles are high</source>
        <extracomment>Why a triple search ended: it found such a day</extracomment>
        <translation>les trois cycles sont hauts</translation>
    </message>
    <message>
        <source>all three cycles are low</source>
        <extracomment>Why a triple search ended: it found such a day</extracomment>
        <translation>les trois cycles sont bas</translation>
    </message>
    <message>
        <source>all three cycles are critical</source>
        <extracomment>Why a triple search ended: it found such a day</extracomment>
        <translation>les trois cycles sont critiques</translation>
    </message>
    <message>
        <source>the birth date is reached</source>
        <extracomment>Why a triple search ended: it went back as far as it can</extracomment>
        <translation>la date de naissance est atteinte</translation>
    </message>
    <message>
        <source>the last day of the calendar is reached</source>
        <extracomment>Why a triple search ended: it went as far on as it can</extracomment>
        <translation>le dernier jour du calendrier est atteint</translation>
    </message>
    <message>
        <source>Triple search found on %1, %2: %3.</source>
        <extracomment>A screen reader is told how a search ended: %1 the weekday and %2 the date of the day it ended on, %3 why it ended</extracomment>
        <translation>Recherche triple aboutie le %1 %2 : %3.</translation>
    </message>
    <message>
        <source>Triple search stopped on %1, %2: %3.</source>
        <extracomment>As above, for a search that found nothing</extracomment>
        <translation>Recherche triple arrêtée le %1 %2 : %3.</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <extracomment>The plot view&apos;s heading above the birth&apos;s weekday and date</extracomment>
        <translation>Naissance :</translation>
    </message>
    <message>
        <source>Current Date:</source>
        <extracomment>The heading above the weekday and date of the chart&apos;s current day (the day the marker stands on, not today)</extracomment>
        <translation>Jour courant :</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <extracomment>Headings above each cycle&apos;s state on the current day</extracomment>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>Change Date</source>
        <extracomment>The heading above the two bars that move the current day and the chart</extracomment>
        <translation>Changer de jour</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>First line of the day bar&apos;s caption: it moves the current day by days (two short lines beside a narrow bar, about 7 characters each)</extracomment>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>small change</comment>
        <extracomment>Second line of the day bar&apos;s caption</extracomment>
        <translation>pas</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>First line of the life bar&apos;s caption: it moves the chart through the life</extracomment>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>large change</comment>
        <extracomment>Second line of the life bar&apos;s caption</extracomment>
        <translation>pas</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The chart&apos;s vertical axis at the top: the cycles&apos; peak (about 4 characters)</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Crit</source>
        <extracomment>The chart&apos;s vertical axis at the middle: critical, where a cycle crosses (abbreviated, about 4 characters)</extracomment>
        <translation>Crit.</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The chart&apos;s vertical axis at the bottom: the cycles&apos; trough (about 4 characters)</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Start: </source>
        <extracomment>Caption of the label under the chart&apos;s first day, before its date</extracomment>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End: </source>
        <extracomment>Caption of the label under the chart&apos;s last day, before its date</extracomment>
        <translation>Fin : </translation>
    </message>
</context>
<context>
    <name>kel::PrintFlow</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>The print service of this computer did not answer within %1.</source>
        <translation>Le service d’impression de cet ordinateur n’a pas répondu en %1.</translation>
    </message>
    <message>
        <source>The print service of this computer cannot be reached%1.</source>
        <translation>Le service d’impression de cet ordinateur est injoignable%1.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job%2</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté la tâche%2</translation>
    </message>
    <message>
        <source>The print service did not answer within %1; the job may not have reached the printer &quot;%2&quot;.</source>
        <translation>Le service d’impression n’a pas répondu en %1&#xa0;; la tâche n’est peut-être pas parvenue à l’imprimante «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be reached: the print service of this computer cannot be reached%2.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas pu être jointe&#xa0;: le service d’impression de cet ordinateur est injoignable%2.</translation>
    </message>
    <message>
        <source>, the default</source>
        <translation>, par défaut</translation>
    </message>
    <message>
        <source> - stopped</source>
        <translation> – arrêtée</translation>
    </message>
    <message>
        <source> - not accepting jobs</source>
        <translation> – n’accepte pas de tâches</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>The printout failed.

%1</source>
        <translation>L’impression a échoué.

%1</translation>
    </message>
    <message>
        <source>Save Printout as PDF</source>
        <translation>Enregistrer l’impression en PDF</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>

Save the printout as a PDF file instead?</source>
        <translation>

Enregistrer plutôt l’impression dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>L’imprimante n’a pas accepté la tâche.</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Vérifiez que l’imprimante est allumée et prête.</translation>
    </message>
    <message>
        <source>The last printout is still being handed to the printer. Print again when it is done.</source>
        <translation>La dernière impression est encore en cours d’envoi à l’imprimante. Relancez l’impression une fois l’envoi terminé.</translation>
    </message>
    <message>
        <source>The printout could not be made.</source>
        <translation>L’impression n’a pas pu être préparée.</translation>
    </message>
    <message>
        <source>The printout failed.

</source>
        <translation>L’impression a échoué.

</translation>
    </message>
    <message>
        <source>No printer is installed on this computer.</source>
        <translation>Aucune imprimante n’est installée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): the printout waits in its queue until the printer is started again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est arrêtée (%2)&#xa0;: l’impression attend dans sa file jusqu’à ce que l’imprimante soit redémarrée.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>sans raison indiquée</translation>
    </message>
    <message>
        <source>No default printer is chosen on this computer.</source>
        <translation>Aucune imprimante par défaut n’est choisie sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; is not installed on this computer.</source>
        <translation>L’imprimante par défaut «&#xa0;%1&#xa0;» n’est pas installée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be reached (%2).</source>
        <translation>L’imprimante par défaut «&#xa0;%1&#xa0;» est injoignable (%2).</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>elle est arrêtée</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; does not accept jobs%2.</source>
        <translation>L’imprimante par défaut «&#xa0;%1&#xa0;» n’accepte pas de tâches%2.</translation>
    </message>
    <message>
        <source> Print to:</source>
        <translation> Imprimer sur&#xa0;:</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>kel::Toolbar</name>
    <message>
        <source>Opens the view to change the birth date and the start date</source>
        <translation>Ouvre la vue qui modifie la date de naissance et la date de début</translation>
    </message>
    <message>
        <source>Opens the chart of the three cycles from the start date</source>
        <translation>Ouvre le graphique des trois cycles à partir de la date de début</translation>
    </message>
    <message>
        <source>Opens the information text about biorhythms</source>
        <translation>Ouvre le texte d’information sur les biorythmes</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>Ouvre la fenêtre d’aide</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Change Dates</source>
        <extracomment>Tip of the toolbar button that opens the date view</extracomment>
        <translation>Modifier les dates</translation>
    </message>
    <message>
        <source>Plot Bio-Rhythms</source>
        <extracomment>Tip of the toolbar button that opens the chart</extracomment>
        <translation>Tracer les biorythmes</translation>
    </message>
    <message>
        <source>Bio-Rhythm Information</source>
        <extracomment>Tip of the toolbar button that opens the information text</extracomment>
        <translation>Informations sur le biorythme</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>Tip of the toolbar button that opens the help</extracomment>
        <translation>Aide&#xa0;!</translation>
    </message>
</context>
</TS>
