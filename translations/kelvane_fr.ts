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
    <message>
        <source>picture</source>
        <extracomment>Follows &quot;The&quot; in &quot;The picture &quot;name&quot; could not be written&quot;; in languages that need one, with its article</extracomment>
        <translation>l’image</translation>
    </message>
</context>
<context>
    <name>kel::ChartPrintout</name>
    <message>
        <source>%1 %2</source>
        <comment>A day of the printed chart, without its year: %1 the month&apos;s abbreviation, %2 the day</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The one letter that marks the physical cycle on the printed chart&apos;s bars</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The one letter that marks the emotional cycle on the printed chart&apos;s bars</extracomment>
        <translation>E</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The one letter that marks the intellectual cycle on the printed chart&apos;s bars</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The heading over the printed chart&apos;s dates</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The printed chart&apos;s heading over the bars&apos; low end (-20)</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The printed chart&apos;s heading over the bars&apos; high end (+20)</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <extracomment>Before the birth date on the printed chart</extracomment>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <extracomment>Before the chart&apos;s first day on the printed chart</extracomment>
        <translation>Date de début :</translation>
    </message>
</context>
<context>
    <name>kel::CupsPrintSystem</name>
    <message>
        <source>%1: the address of the print service cannot be used</source>
        <extracomment>%1 is the print service&apos;s address as this computer names it</extracomment>
        <translation>%1 : l’adresse du service d’impression est inutilisable</translation>
    </message>
    <message>
        <source>the print service&apos;s client library %1 could not be loaded: %2</source>
        <translation>la bibliothèque client du service d’impression %1 n’a pas pu être chargée : %2</translation>
    </message>
    <message>
        <source>the print service&apos;s client library %1 has no function %2</source>
        <translation>il manque à la bibliothèque client du service d’impression %1 la fonction %2</translation>
    </message>
    <message>
        <source>no connection within the time allowed</source>
        <translation>pas de connexion dans le délai imparti</translation>
    </message>
    <message>
        <source>the connection could not be made</source>
        <translation>la connexion n’a pas pu être établie</translation>
    </message>
    <message>
        <source>no answer within the time allowed</source>
        <translation>pas de réponse dans le délai imparti</translation>
    </message>
    <message>
        <source>the print service sent the request elsewhere (HTTP %1 %2)%3</source>
        <extracomment>%1 %2 the HTTP status, %3 nothing or &quot; %1 times&quot;</extracomment>
        <translation>le service d’impression a renvoyé la demande ailleurs (HTTP %1 %2)%3</translation>
    </message>
    <message>
        <source> %1 times</source>
        <extracomment>How often the request was sent elsewhere</extracomment>
        <translation> %1 fois</translation>
    </message>
    <message>
        <source>the print service answered HTTP %1 %2</source>
        <translation>le service d’impression a répondu HTTP %1 %2</translation>
    </message>
    <message>
        <source>%1: the print service ended the connection without an answer that could be read</source>
        <extracomment>%1 is the print service&apos;s address</extracomment>
        <translation>%1 : le service d’impression a fermé la connexion sans réponse lisible</translation>
    </message>
    <message>
        <source>the print service gave the job no number</source>
        <translation>le service d’impression n’a donné aucun numéro à la tâche</translation>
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
    <name>kel::DataFiles</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A file size limit</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file size limit</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The information text %1</source>
        <translation>Le texte d’information %1</translation>
    </message>
    <message>
        <source>any information text</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any information text at all</extracomment>
        <translation>un texte d’information</translation>
    </message>
    <message>
        <source>The information file %1</source>
        <translation>Le fichier d’information %1</translation>
    </message>
    <message>
        <source>any information file</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any file of information to print at all</extracomment>
        <translation>un fichier d’information</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>Le fichier d’aide %1</translation>
    </message>
    <message>
        <source>any help file</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any help file at all</extracomment>
        <translation>un fichier d’aide</translation>
    </message>
    <message>
        <source>The help page %1</source>
        <translation>La page d’aide %1</translation>
    </message>
    <message>
        <source>any help page</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any help page at all</extracomment>
        <translation>une page d’aide</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>L’image %1</translation>
    </message>
    <message>
        <source>any picture</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any picture at all</extracomment>
        <translation>une image</translation>
    </message>
    <message>
        <source>The style sheet %1</source>
        <translation>La feuille de style %1</translation>
    </message>
    <message>
        <source>any style sheet</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any style sheet at all</extracomment>
        <translation>une feuille de style</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Le fichier de réglages %1</translation>
    </message>
    <message>
        <source>any settings file</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any settings file at all</extracomment>
        <translation>un fichier de réglages</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <extracomment>A FIFO, device or socket stands where the file should be</extracomment>
        <translation>%1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>%1 : lecture impossible (%2).</translation>
    </message>
    <message>
        <source>%1 is larger than %2, far more than %3 holds; it was not read.</source>
        <extracomment>%2 is the limit (&quot;1 MB&quot;), %3 the kind of file (&quot;any help file&quot;)</extracomment>
        <translation>%1 dépasse %2, bien plus que n’en contient jamais %3 ; rien n’en a été lu.</translation>
    </message>
    <message>
        <source>%1 is empty; there is nothing to show.</source>
        <translation>%1 est vide ; il n’y a rien à afficher.</translation>
    </message>
    <message>
        <source>%1 is empty; there is nothing to print.</source>
        <translation>%1 est vide ; il n’y a rien à imprimer.</translation>
    </message>
    <message>
        <source>%1 is empty; there is nothing to read.</source>
        <translation>%1 est vide ; il n’y a rien à lire.</translation>
    </message>
    <message>
        <source>%1 is not a help document that Kelvane can show.</source>
        <translation>%1 n’est pas un document d’aide que Kelvane peut afficher.</translation>
    </message>
    <message>
        <source>%1 nests its parts more than %2 levels deep, deeper than any help page; Kelvane does not show it.</source>
        <extracomment>%2 is the number of levels</extracomment>
        <translation>%1 imbrique ses parties sur plus de %2 niveaux, plus que toute page d’aide ; Kelvane ne l’affiche pas.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, far more than %3; Kelvane does not show it.</source>
        <extracomment>%2 is the number of lines, %3 the kind of file (&quot;any information text&quot;)</extracomment>
        <translation>%1 compte plus de %2 lignes, bien plus que n’en compte jamais %3 ; Kelvane ne l’affiche pas.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, far more than %3; Kelvane does not print it.</source>
        <extracomment>%2 is the number of lines, %3 the kind of file (&quot;any information file&quot;)</extracomment>
        <translation>%1 compte plus de %2 lignes, bien plus que n’en compte jamais %3 ; Kelvane ne l’imprime pas.</translation>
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
    <name>kel::HelpLimits</name>
    <message>
        <source>%1 %2 as %3</source>
        <extracomment>%1 a size&apos;s name as the page writes it (&quot;width&quot;, &quot;margin-left&quot;), %2 the size it asked for, %3 the size shown</extracomment>
        <translation>%1 %2 ramené à %3</translation>
    </message>
    <message>
        <source>Sizes larger than the help lays out were made smaller: %1</source>
        <extracomment>%1 lists the sizes; this may follow &quot;In the style sheet x: &quot; with its first letter made small</extracomment>
        <translation>Des tailles plus grandes que ce que l’aide met en page ont été réduites : %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>A word of %1 characters was broken into lines of %2 characters.</source>
        <translation>Un mot de %1 caractères a été coupé en lignes de %2 caractères.</translation>
    </message>
    <message>
        <source>%1 words longer than %2 characters (the longest %3) were broken into lines.</source>
        <translation>%1 mots de plus de %2 caractères (le plus long en a %3) ont été coupés en lignes.</translation>
    </message>
    <message>
        <source>One picture past the first %1 of this page was not shown.</source>
        <translation>Une image au-delà des %1 premières de cette page n’a pas été affichée.</translation>
    </message>
    <message>
        <source>%1 pictures past the first %2 of this page were not shown.</source>
        <translation>%1 images au-delà des %2 premières de cette page n’ont pas été affichées.</translation>
    </message>
    <message>
        <source>the pictures and style sheets of this page pass %1 MB, far more than any help page holds</source>
        <translation>les images et feuilles de style de cette page dépassent %1 Mo, bien plus que n’en contient jamais une page d’aide</translation>
    </message>
    <message>
        <source>at %1 pixels it is larger than the %2 million pixels a help picture may have</source>
        <translation>avec %1 pixels, elle dépasse les %2 millions de pixels permis à une image de l’aide</translation>
    </message>
    <message>
        <source>the pictures of this page pass %1 million pixels</source>
        <translation>les images de cette page dépassent %1 millions de pixels</translation>
    </message>
    <message>
        <source>it has more than %1 parts, more than the help draws</source>
        <translation>elle compte plus de %1 parties, plus que ce que l’aide dessine</translation>
    </message>
    <message>
        <source>its %1 parts over %2 pixels are more than the help draws</source>
        <translation>ses %1 parties sur %2 pixels dépassent ce que l’aide dessine</translation>
    </message>
    <message>
        <source>the drawn pictures of this page are more than the help draws</source>
        <translation>les images dessinées de cette page dépassent ce que l’aide dessine</translation>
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
    <message>
        <source>kelvane: %1
The birth date in use was %2.
</source>
        <extracomment>Written to standard error when Kelvane ends unattended: %1 says why the settings could not be saved; %2 is a date</extracomment>
        <translation>kelvane: %1
La date de naissance utilisée était le %2.
</translation>
    </message>
</context>
<context>
    <name>kel::Messages</name>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as a locale name (&quot;de&quot;, &quot;fr&quot;); keep &quot;en&quot; for English</extracomment>
        <translation>fr</translation>
    </message>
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
    <message>
        <source>PDF file</source>
        <extracomment>Follows &quot;The&quot; in &quot;The PDF file &quot;name&quot; could not be written&quot;; in languages that need one, with its article</extracomment>
        <translation>le fichier PDF</translation>
    </message>
</context>
<context>
    <name>kel::Printout</name>
    <message>
        <source>Biorhythm charts - (c) 2026 The Kelvane developers</source>
        <extracomment>After the product&apos;s name at the top of every printout</extracomment>
        <translation>Biorythmes - (c) 2026 Les développeurs de Kelvane</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The page number in the heading of every page of the printed information</extracomment>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>kel::QtTextPrinter</name>
    <message>
        <source>PDF file</source>
        <extracomment>Follows &quot;The&quot; in &quot;The PDF file &quot;name&quot; could not be written&quot;; in languages that need one, with its article</extracomment>
        <translation>le fichier PDF</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is why (&quot;the document could not be finished&quot;)</extracomment>
        <translation>Impossible d’écrire le fichier PDF « %1 » : %2.</translation>
    </message>
    <message>
        <source>The printout could not be made.</source>
        <translation>L’impression n’a pas pu être préparée.</translation>
    </message>
    <message>
        <source>The printout could not start a new page.</source>
        <translation>L’impression n’a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>le document n’a pas pu être commencé</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>une nouvelle page n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>le document n’a pas pu être terminé</translation>
    </message>
</context>
<context>
    <name>kel::SettingsFile</name>
    <message>
        <source>%1 is used as the birth date, and the recent list is empty.</source>
        <extracomment>%1 is the date used when kel.ini gives none</extracomment>
        <translation>%1 est pris comme date de naissance, et la liste des dernières dates est vide.</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>What stands where kel.ini should be: &quot;... is a symbolic link, not an ordinary file&quot;</extracomment>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>autre chose</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and is left untouched.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 ne peut pas être lu (%2) et reste intact.</translation>
    </message>
    <message>
        <source>%1 is %2, not an ordinary file, and is left untouched.</source>
        <extracomment>%1 is the file, %2 what it is (&quot;a symbolic link&quot;, &quot;a folder&quot;...)</extracomment>
        <translation>%1 est %2, pas un fichier ordinaire, et reste intact.</translation>
    </message>
    <message>
        <source>%1 is read-only and is left as it is.</source>
        <translation>%1 est en lecture seule et reste tel quel.</translation>
    </message>
    <message>
        <source>not a folder</source>
        <extracomment>Why a folder could not be made: something else stands there</extracomment>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>The program folder %1 is not writable.</source>
        <translation>Le dossier du programme %1 n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>No folder for your own settings is known (HOME is not set, or names no folder of its own).</source>
        <translation>Aucun dossier pour vos propres réglages n’est connu (HOME n’est pas défini ou ne désigne aucun dossier à vous).</translation>
    </message>
    <message>
        <source>The file is far larger than a settings file; only its beginning was read.</source>
        <translation>Le fichier est bien plus grand qu’un fichier de réglages ; seul son début a été lu.</translation>
    </message>
    <message>
        <source>There is a problem with the settings file %1.
%2</source>
        <translation>Le fichier de réglages %1 pose un problème.
%2</translation>
    </message>
    <message>
        <source>%1 Your dates are saved to %2 instead.</source>
        <extracomment>%1 is a sentence saying why kel.ini beside the program is not used, %2 the file used instead</extracomment>
        <translation>%1 Vos dates sont enregistrées dans %2 à la place.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); it is as it was.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>%1 n’a pas pu être écrit (%2) ; il est resté tel quel.</translation>
    </message>
    <message>
        <source>The birth date and the recent birth dates could not be saved to %1 (%2); that file is as it was.
They were saved to %3 instead. The next start of this copy of Kelvane reads %1 again.</source>
        <extracomment>%1 the file beside the program, %2 the reason, %3 the file in the user&apos;s folder</extracomment>
        <translation>La date de naissance et les dernières dates n’ont pas pu être enregistrées dans %1 (%2) ; ce fichier est resté tel quel.
Elles ont été enregistrées dans %3 à la place. Au prochain démarrage, cette copie de Kelvane relira %1.</translation>
    </message>
    <message>
        <source>%1
The birth date and the recent birth dates were saved to %2, which the next start reads.</source>
        <extracomment>%1 is a sentence saying why kel.ini beside the program was not written, %2 the file written instead</extracomment>
        <translation>%1
La date de naissance et les dernières dates ont été enregistrées dans %2, que lira le prochain démarrage.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2).</source>
        <translation>Le dossier %1 n’a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>The birth date and the recent birth dates could not be saved.
</source>
        <translation>La date de naissance et les dernières dates n’ont pas pu être enregistrées.
</translation>
    </message>
    <message>
        <source>Another copy of Kelvane is running with the same settings file, %1.
The birth date and the recent birth dates of this copy are kept only if it is closed last.</source>
        <extracomment>%1 is the settings file</extracomment>
        <translation>Une autre copie de Kelvane tourne avec le même fichier de réglages, %1.
La date de naissance et les dernières dates de cette copie ne sont conservées que si elle est fermée en dernier.</translation>
    </message>
</context>
<context>
    <name>kel::SettingsReader</name>
    <message>
        <source>kel.ini holds no dates; %1 is used as the birth date.</source>
        <extracomment>%1 is the date used instead</extracomment>
        <translation>kel.ini ne contient aucune date ; le %1 est pris comme date de naissance.</translation>
    </message>
    <message>
        <source>kel.ini ends before the birth date is complete; %1 is used instead, and the recent list is empty.</source>
        <extracomment>%1 is the date used instead</extracomment>
        <translation>kel.ini s’arrête avant la fin de la date de naissance ; le %1 est pris à la place, et la liste des dernières dates est vide.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini holds &quot;%1&quot;, which is not a number; %2 is used instead.</source>
        <extracomment>%1 is the text found in the file, %2 the date used instead</extracomment>
        <translation>La date de naissance dans kel.ini contient « %1 », qui n’est pas un nombre ; le %2 est pris à la place.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini holds %1, which is out of range for a date; %2 is used instead.</source>
        <extracomment>%1 is the number found in the file, %2 the date used instead</extracomment>
        <translation>La date de naissance dans kel.ini contient %1, un nombre trop grand ou trop petit pour une date ; le %2 est pris à la place.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini (%1) is outside the years %2 to %3; %4 is used instead.</source>
        <extracomment>%1 is the date as in the file (month/day/year), %2 and %3 the years, %4 the date used instead</extracomment>
        <translation>La date de naissance dans kel.ini (%1) n’est pas comprise entre les années %2 et %3 ; le %4 est pris à la place.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini is not a valid date (%1); %2 is used instead.</source>
        <extracomment>%1 is the date as in the file (month/day/year), %2 the date used instead</extracomment>
        <translation>La date de naissance dans kel.ini n’est pas une date valide (%1) ; le %2 est pris à la place.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An entry of the recent list: %1 its place (1 the most recent), %2 the date as in the file (month/day/year)</extracomment>
        <translation>n° %1 (%2)</translation>
    </message>
    <message>
        <source>Recent birth date %1 in kel.ini is not a valid date and is left out.</source>
        <extracomment>%1 is the entry: its place and the date as in the file</extracomment>
        <translation>L’entrée %1 des dernières dates de naissance dans kel.ini n’est pas une date valide et est laissée de côté.</translation>
    </message>
    <message>
        <source>Recent birth dates %1 in kel.ini are not valid dates and are left out.</source>
        <extracomment>%1 lists the entries: their places and the dates as in the file</extracomment>
        <translation>Les entrées %1 des dernières dates de naissance dans kel.ini ne sont pas des dates valides et sont laissées de côté.</translation>
    </message>
    <message>
        <source>kel.ini ends after %1 of its 15 numbers; the missing recent birth dates are left empty.</source>
        <extracomment>%1 is how many of the numbers the file holds</extracomment>
        <translation>kel.ini s’arrête après %1 de ses 15 nombres ; les dernières dates de naissance manquantes restent vides.</translation>
    </message>
    <message>
        <source>kel.ini holds more than its five dates; the rest of the file is ignored.</source>
        <translation>kel.ini contient plus que ses cinq dates ; le reste du fichier est ignoré.</translation>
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
<context>
    <name>kel::WholeFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <extracomment>A named pipe in the file system</extracomment>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>autre chose qu’un fichier</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Why a file could not be saved</extracomment>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is %1, not an ordinary file, and Kelvane saves only ordinary files</source>
        <extracomment>Why a file could not be saved; %1 is &quot;a FIFO&quot;, &quot;a socket&quot;, &quot;a device&quot;...</extracomment>
        <translation>c’est %1, pas un fichier ordinaire, et Kelvane n’enregistre que des fichiers ordinaires</translation>
    </message>
    <message>
        <source>it is a symbolic link, and this file is never saved through one</source>
        <extracomment>Why a file could not be saved</extracomment>
        <translation>c’est un lien symbolique, et ce fichier n’est jamais enregistré à travers un lien</translation>
    </message>
    <message>
        <source>what was written did not read back the same</source>
        <extracomment>Why a file could not be saved</extracomment>
        <translation>ce qui a été écrit ne s’est pas relu à l’identique</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; could not be written: %3.</source>
        <extracomment>%1 is the kind of file as its caller words it to follow &quot;The&quot; (&quot;PDF file&quot;; in languages that need one, with its article), %2 the file, %3 the reason</extracomment>
        <translation>Impossible d’écrire %1 « %2 » : %3.</translation>
    </message>
    <message>
        <source> The incomplete file was removed; nothing was saved.</source>
        <translation> Le fichier incomplet a été supprimé ; rien n’a été enregistré.</translation>
    </message>
</context>
</TS>
