<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>kel::AboutBox</name>
    <message>
        <source>(c) 2026 The Kelvane developers</source>
        <translation>(c) 2026 Die Kelvane-Entwickler</translation>
    </message>
    <message>
        <source>Tel. (555) 555-0147</source>
        <extracomment>A telephone number follows</extracomment>
        <translation>Tel. (555) 555-0147</translation>
    </message>
    <message>
        <source>Fax (555) 555-0148</source>
        <extracomment>A fax number follows</extracomment>
        <translation>Fax (555) 555-0148</translation>
    </message>
    <message>
        <source>About Kelvane</source>
        <translation>Über Kelvane</translation>
    </message>
    <message>
        <source>Kelvane logo</source>
        <translation>Kelvane-Logo</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>Kelvane follows your physical, emotional and intellectual cycles from the day you were born, finds the days when all three agree, and prints the chart for you.</source>
        <translation>Kelvane begleitet Ihre körperlichen, seelischen und geistigen Zyklen von Ihrer Geburt an, findet die Tage, an denen alle drei zusammentreffen, und druckt Ihnen das Diagramm.</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>How to reach the Kelvane developers</source>
        <translation>So erreichen Sie die Kelvane-Entwickler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Licensed under the GNU General Public License, version 3 or later (GPL-3.0-or-later)</source>
        <translation>Lizenziert unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later)</translation>
    </message>
    <message>
        <source>BIORHYTHMS</source>
        <extracomment>Under the program&apos;s name in the About box&apos;s logo, in capitals (about ten letters fit)</extracomment>
        <translation>BIORHYTHMEN</translation>
    </message>
</context>
<context>
    <name>kel::ChartPicture</name>
    <message>
        <source>Kelvane chart, %1</source>
        <extracomment>The title of a saved chart picture; %1 is the birth date</extracomment>
        <translation>Kelvane-Diagramm, %1</translation>
    </message>
    <message>
        <source>Biorhythm chart for a birth on %1, from %2 to %3</source>
        <extracomment>The description of a saved chart picture; %1 the birth date, %2 and %3 the chart&apos;s first and last day</extracomment>
        <translation>Biorhythmus-Diagramm für eine Geburt am %1, vom %2 bis zum %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PNG, SVG or PDF file name.</source>
        <translation>„%1“ ist kein Name einer PNG-, SVG- oder PDF-Datei.</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <extracomment>File types offered by the save dialog</extracomment>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <extracomment>The save dialog&apos;s title, and that of the message when saving fails</extracomment>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot;.

%2

%3</source>
        <extracomment>%1 the file&apos;s name, %2 why, %3 what became of the file</extracomment>
        <translation>Das Diagramm konnte nicht als „%1“ gespeichert werden.

%2

%3</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Die vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>Follows &quot;The&quot; in &quot;The picture &quot;name&quot; could not be written&quot;; in languages that need one, with its article</extracomment>
        <translation>Das Bild</translation>
    </message>
</context>
<context>
    <name>kel::ChartPrintout</name>
    <message>
        <source>%1 %2</source>
        <comment>A day of the printed chart, without its year: %1 the month&apos;s abbreviation, %2 the day</comment>
        <translation>%2. %1</translation>
    </message>
    <message>
        <source>P</source>
        <extracomment>The one letter that marks the physical cycle on the printed chart&apos;s bars</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>The one letter that marks the emotional cycle on the printed chart&apos;s bars</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>I</source>
        <extracomment>The one letter that marks the intellectual cycle on the printed chart&apos;s bars</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The heading over the printed chart&apos;s dates</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The printed chart&apos;s heading over the bars&apos; low end (-20)</extracomment>
        <translation>Tief</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The printed chart&apos;s heading over the bars&apos; high end (+20)</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <extracomment>Before the birth date on the printed chart</extracomment>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <extracomment>Before the chart&apos;s first day on the printed chart</extracomment>
        <translation>Startdatum:</translation>
    </message>
</context>
<context>
    <name>kel::CupsPrintSystem</name>
    <message>
        <source>%1: the address of the print service cannot be used</source>
        <extracomment>%1 is the print service&apos;s address as this computer names it</extracomment>
        <translation>%1: Die Adresse des Druckdienstes ist nicht verwendbar</translation>
    </message>
    <message>
        <source>the print service&apos;s client library %1 could not be loaded: %2</source>
        <translation>die Client-Bibliothek des Druckdienstes %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the print service&apos;s client library %1 has no function %2</source>
        <translation>der Client-Bibliothek des Druckdienstes %1 fehlt die Funktion %2</translation>
    </message>
    <message>
        <source>no connection within the time allowed</source>
        <translation>keine Verbindung in der erlaubten Zeit</translation>
    </message>
    <message>
        <source>the connection could not be made</source>
        <translation>die Verbindung kam nicht zustande</translation>
    </message>
    <message>
        <source>no answer within the time allowed</source>
        <translation>keine Antwort in der erlaubten Zeit</translation>
    </message>
    <message>
        <source>the print service sent the request elsewhere (HTTP %1 %2)%3</source>
        <extracomment>%1 %2 the HTTP status, %3 nothing or &quot; %1 times&quot;</extracomment>
        <translation>der Druckdienst hat die Anfrage weitergeleitet (HTTP %1 %2)%3</translation>
    </message>
    <message>
        <source> %1 times</source>
        <extracomment>How often the request was sent elsewhere</extracomment>
        <translation> %1-mal</translation>
    </message>
    <message>
        <source>the print service answered HTTP %1 %2</source>
        <translation>der Druckdienst antwortete mit HTTP %1 %2</translation>
    </message>
    <message>
        <source>%1: the print service ended the connection without an answer that could be read</source>
        <extracomment>%1 is the print service&apos;s address</extracomment>
        <translation>%1: der Druckdienst hat die Verbindung ohne lesbare Antwort beendet</translation>
    </message>
    <message>
        <source>the print service gave the job no number</source>
        <translation>der Druckdienst hat dem Auftrag keine Nummer gegeben</translation>
    </message>
</context>
<context>
    <name>kel::Cycles</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A cycle at its peak</extracomment>
        <translation>Höhepunkt</translation>
    </message>
    <message>
        <source>Positive-Rising</source>
        <extracomment>A cycle above the axis and climbing</extracomment>
        <translation>Positiv, steigend</translation>
    </message>
    <message>
        <source>Positive-Dropping</source>
        <extracomment>A cycle above the axis and falling</extracomment>
        <translation>Positiv, fallend</translation>
    </message>
    <message>
        <source>Critical</source>
        <extracomment>A cycle crossing the axis: the day of change</extracomment>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Negative-Rising</source>
        <extracomment>A cycle below the axis and climbing</extracomment>
        <translation>Negativ, steigend</translation>
    </message>
    <message>
        <source>Negative-Dropping</source>
        <extracomment>A cycle below the axis and falling</extracomment>
        <translation>Negativ, fallend</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>A cycle at its lowest</extracomment>
        <translation>Tiefpunkt</translation>
    </message>
</context>
<context>
    <name>kel::DataFiles</name>
    <message>
        <source>%1 MB</source>
        <extracomment>A file size limit</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A file size limit</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>The information text %1</source>
        <translation>Der Informationstext %1</translation>
    </message>
    <message>
        <source>any information text</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any information text at all</extracomment>
        <translation>ein Informationstext</translation>
    </message>
    <message>
        <source>The information file %1</source>
        <translation>Die Informationsdatei %1</translation>
    </message>
    <message>
        <source>any information file</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any file of information to print at all</extracomment>
        <translation>eine Informationsdatei</translation>
    </message>
    <message>
        <source>The help file %1</source>
        <translation>Die Hilfedatei %1</translation>
    </message>
    <message>
        <source>any help file</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any help file at all</extracomment>
        <translation>eine Hilfedatei</translation>
    </message>
    <message>
        <source>The help page %1</source>
        <translation>Die Hilfeseite %1</translation>
    </message>
    <message>
        <source>any help page</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any help page at all</extracomment>
        <translation>eine Hilfeseite</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>Das Bild %1</translation>
    </message>
    <message>
        <source>any picture</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any picture at all</extracomment>
        <translation>ein Bild</translation>
    </message>
    <message>
        <source>The style sheet %1</source>
        <translation>Das Stylesheet %1</translation>
    </message>
    <message>
        <source>any style sheet</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any style sheet at all</extracomment>
        <translation>ein Stylesheet</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>Die Einstellungsdatei %1</translation>
    </message>
    <message>
        <source>any settings file</source>
        <extracomment>Ends &quot;far more than ... holds&quot;: any settings file at all</extracomment>
        <translation>eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file.</source>
        <extracomment>A FIFO, device or socket stands where the file should be</extracomment>
        <translation>%1 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 is larger than %2, far more than %3 holds; it was not read.</source>
        <extracomment>%2 is the limit (&quot;1 MB&quot;), %3 the kind of file (&quot;any help file&quot;)</extracomment>
        <translation>%1 ist größer als %2, weit mehr, als %3 je enthält; nichts davon wurde gelesen.</translation>
    </message>
    <message>
        <source>%1 is empty; there is nothing to show.</source>
        <translation>%1 ist leer; es gibt nichts anzuzeigen.</translation>
    </message>
    <message>
        <source>%1 is empty; there is nothing to print.</source>
        <translation>%1 ist leer; es gibt nichts zu drucken.</translation>
    </message>
    <message>
        <source>%1 is empty; there is nothing to read.</source>
        <translation>%1 ist leer; es gibt nichts zu lesen.</translation>
    </message>
    <message>
        <source>%1 is not a help document that Kelvane can show.</source>
        <translation>%1 ist kein Hilfedokument, das Kelvane anzeigen kann.</translation>
    </message>
    <message>
        <source>%1 nests its parts more than %2 levels deep, deeper than any help page; Kelvane does not show it.</source>
        <extracomment>%2 is the number of levels</extracomment>
        <translation>%1 ist mehr als %2 Ebenen tief verschachtelt, tiefer als jede Hilfeseite; Kelvane zeigt so etwas nicht an.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, far more than %3; Kelvane does not show it.</source>
        <extracomment>%2 is the number of lines, %3 the kind of file (&quot;any information text&quot;)</extracomment>
        <translation>%1 hat mehr als %2 Zeilen, weit mehr, als %3 je hat; Kelvane zeigt so etwas nicht an.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, far more than %3; Kelvane does not print it.</source>
        <extracomment>%2 is the number of lines, %3 the kind of file (&quot;any information file&quot;)</extracomment>
        <translation>%1 hat mehr als %2 Zeilen, weit mehr, als %3 je hat; Kelvane druckt so etwas nicht.</translation>
    </message>
</context>
<context>
    <name>kel::DateEditorPanel</name>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Startmonat</translation>
    </message>
    <message>
        <source>Start day</source>
        <translation>Starttag</translation>
    </message>
    <message>
        <source>Start year</source>
        <translation>Startjahr</translation>
    </message>
    <message>
        <source>CHANGE DATES</source>
        <extracomment>The heading of the view that changes the dates, in capitals</extracomment>
        <translation>DATEN ÄNDERN</translation>
    </message>
    <message>
        <source>Birth:</source>
        <extracomment>Caption above the birth date&apos;s fields</extracomment>
        <translation>Geburt:</translation>
    </message>
    <message>
        <source>Start:</source>
        <extracomment>Caption above the start date&apos;s fields (the chart&apos;s first day)</extracomment>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Change:</source>
        <extracomment>Caption above the bar that changes the selected field</extracomment>
        <translation>Ändern:</translation>
    </message>
    <message>
        <source>Start date is</source>
        <extracomment>First of three lines of a message in a narrow box (about 16 characters a line)</extracomment>
        <translation>Das Startdatum</translation>
    </message>
    <message>
        <source>before birth </source>
        <extracomment>Second of three lines of a message in a narrow box</extracomment>
        <translation>liegt vor dem</translation>
    </message>
    <message>
        <source>date.</source>
        <extracomment>Third of three lines of a message in a narrow box</extracomment>
        <translation>Geburtsdatum.</translation>
    </message>
    <message>
        <source>Please adjust. </source>
        <extracomment>Below the message: the user is to change a date (about 16 characters)</extracomment>
        <translation>Bitte ändern.</translation>
    </message>
    <message>
        <source>Adjust the selected date field</source>
        <translation>Das gewählte Datumsfeld einstellen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK, close the date error</source>
        <translation>OK, Datumsfehler schließen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A date field for a screen reader: %1 its role, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>kel::DateTexts</name>
    <message>
        <source>%1 %2, %3</source>
        <comment>A long date: %1 the month&apos;s name, %2 the day, %3 the year</comment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>A short date: %1 the month&apos;s abbreviation, %2 the day, %3 the year</comment>
        <translation>%2. %1 %3</translation>
    </message>
</context>
<context>
    <name>kel::HelpLimits</name>
    <message>
        <source>%1 %2 as %3</source>
        <extracomment>%1 a size&apos;s name as the page writes it (&quot;width&quot;, &quot;margin-left&quot;), %2 the size it asked for, %3 the size shown</extracomment>
        <translation>%1 %2 als %3</translation>
    </message>
    <message>
        <source>Sizes larger than the help lays out were made smaller: %1</source>
        <extracomment>%1 lists the sizes; this may follow &quot;In the style sheet x: &quot; with its first letter made small</extracomment>
        <translation>Zu große Größenangaben, die die Hilfe nicht darstellt, wurden verkleinert: %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>A word of %1 characters was broken into lines of %2 characters.</source>
        <translation>Ein Wort aus %1 Zeichen wurde in Zeilen zu %2 Zeichen umbrochen.</translation>
    </message>
    <message>
        <source>%1 words longer than %2 characters (the longest %3) were broken into lines.</source>
        <translation>%1 Wörter mit mehr als %2 Zeichen (das längste hat %3) wurden in Zeilen umbrochen.</translation>
    </message>
    <message>
        <source>One picture past the first %1 of this page was not shown.</source>
        <translation>Ein Bild nach den ersten %1 dieser Seite wurde nicht angezeigt.</translation>
    </message>
    <message>
        <source>%1 pictures past the first %2 of this page were not shown.</source>
        <translation>%1 Bilder nach den ersten %2 dieser Seite wurden nicht angezeigt.</translation>
    </message>
    <message>
        <source>the pictures and style sheets of this page pass %1 MB, far more than any help page holds</source>
        <translation>die Bilder und Stylesheets dieser Seite übersteigen %1 MB, weit mehr, als eine Hilfeseite je enthält</translation>
    </message>
    <message>
        <source>at %1 pixels it is larger than the %2 million pixels a help picture may have</source>
        <translation>mit %1 Pixeln ist es größer als die %2 Millionen Pixel, die ein Bild der Hilfe haben darf</translation>
    </message>
    <message>
        <source>the pictures of this page pass %1 million pixels</source>
        <translation>die Bilder dieser Seite übersteigen %1 Millionen Pixel</translation>
    </message>
    <message>
        <source>it has more than %1 parts, more than the help draws</source>
        <translation>es hat mehr als %1 Teile, mehr, als die Hilfe zeichnet</translation>
    </message>
    <message>
        <source>its %1 parts over %2 pixels are more than the help draws</source>
        <translation>seine %1 Teile auf %2 Pixeln sind mehr, als die Hilfe zeichnet</translation>
    </message>
    <message>
        <source>the drawn pictures of this page are more than the help draws</source>
        <translation>die gezeichneten Bilder dieser Seite sind mehr, als die Hilfe zeichnet</translation>
    </message>
</context>
<context>
    <name>kel::HelpWindow</name>
    <message>
        <source>The link to %1 leads outside the help; it was not followed.</source>
        <translation>Der Link zu %1 führt aus der Hilfe hinaus; er wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The link to %1 leads outside the help&apos;s folder %2; it was not followed.</source>
        <translation>Der Link zu %1 führt aus dem Ordner der Hilfe, %2, hinaus; er wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The link to %1 leads to %2, outside the help&apos;s folder %3; it was not followed.</source>
        <translation>Der Link zu %1 führt zu %2, außerhalb des Ordners der Hilfe, %3; er wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The page %1 is outside the help; it was not loaded.</source>
        <translation>Die Seite %1 liegt außerhalb der Hilfe; sie wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The page %1 is outside the help&apos;s folder %2; it was not loaded.</source>
        <translation>Die Seite %1 liegt außerhalb des Ordners der Hilfe, %2; sie wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The page %1 leads to %2, outside the help&apos;s folder %3; it was not loaded.</source>
        <translation>Die Seite %1 verweist auf %2, außerhalb des Ordners der Hilfe, %3; sie wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The picture %1 is outside the help; it was not loaded.</source>
        <translation>Das Bild %1 liegt außerhalb der Hilfe; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The picture %1 is outside the help&apos;s folder %2; it was not loaded.</source>
        <translation>Das Bild %1 liegt außerhalb des Ordners der Hilfe, %2; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The picture %1 leads to %2, outside the help&apos;s folder %3; it was not loaded.</source>
        <translation>Das Bild %1 verweist auf %2, außerhalb des Ordners der Hilfe, %3; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The style sheet %1 is outside the help; it was not loaded.</source>
        <translation>Das Stylesheet %1 liegt außerhalb der Hilfe; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The style sheet %1 is outside the help&apos;s folder %2; it was not loaded.</source>
        <translation>Das Stylesheet %1 liegt außerhalb des Ordners der Hilfe, %2; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The style sheet %1 leads to %2, outside the help&apos;s folder %3; it was not loaded.</source>
        <translation>Das Stylesheet %1 verweist auf %2, außerhalb des Ordners der Hilfe, %3; es wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Die Hilfe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Reinstall Kelvane to get the help file back. Everything else in the program works without it.</source>
        <translation>Installieren Sie Kelvane neu, um die Hilfedatei wiederherzustellen. Alles andere im Programm funktioniert auch ohne sie.</translation>
    </message>
    <message>
        <source>This page cannot be shown</source>
        <translation>Diese Seite kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>Back returns to the page before.</source>
        <translation>„Zurück“ führt wieder zur vorigen Seite.</translation>
    </message>
    <message>
        <source>The picture %1 was not shown: it is a compressed SVG picture, which the help does not draw.</source>
        <translation>Das Bild %1 wurde nicht angezeigt: Es ist ein komprimiertes SVG-Bild, das die Hilfe nicht darstellt.</translation>
    </message>
    <message>
        <source>The picture %1 is not a picture Kelvane can show.</source>
        <translation>Das Bild %1 kann Kelvane nicht anzeigen.</translation>
    </message>
    <message>
        <source>The picture %1 was not shown: %2.</source>
        <extracomment>%2 says what the picture would cost, from the help&apos;s limits</extracomment>
        <translation>Das Bild %1 wurde nicht angezeigt: %2.</translation>
    </message>
    <message>
        <source>In the style sheet %1: %2%3</source>
        <extracomment>%1 the style sheet&apos;s file; %2%3 what was left out of it, a sentence whose first letter is made small</extracomment>
        <translation>Im Stylesheet %1: %2%3</translation>
    </message>
    <message>
        <source>The picture %1 was not loaded: %2.</source>
        <extracomment>%2 says what the page&apos;s pictures and style sheets took already</extracomment>
        <translation>Das Bild %1 wurde nicht geladen: %2.</translation>
    </message>
    <message>
        <source>The style sheet %1 was not loaded: %2.</source>
        <translation>Das Stylesheet %1 wurde nicht geladen: %2.</translation>
    </message>
    <message>
        <source>[picture not shown]</source>
        <translation>[Bild nicht angezeigt]</translation>
    </message>
    <message>
        <source>Kelvane Help</source>
        <translation>Kelvane-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the place before (Alt+Left)</source>
        <translation>Zurück zur vorigen Stelle (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vor (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find text in this page (Ctrl+F)</source>
        <translation>Text auf dieser Seite suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Gesuchter Text</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Finds the text again towards the top of the page</extracomment>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Finds the text again towards the end of the page</extracomment>
        <translation>Nächstes</translation>
    </message>
    <message>
        <source>The place before (Shift+F3)</source>
        <translation>Die vorige Fundstelle (Umschalt+F3)</translation>
    </message>
    <message>
        <source>The next place (F3 or Enter)</source>
        <translation>Die nächste Fundstelle (F3 oder Eingabe)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>From the end</source>
        <extracomment>The search went round the page and found the text again</extracomment>
        <translation>Vom Ende an gesucht</translation>
    </message>
    <message>
        <source>From the top</source>
        <translation>Vom Anfang an gesucht</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>... and %1 more that were not loaded.</source>
        <translation>... und %1 weitere, die nicht geladen wurden.</translation>
    </message>
</context>
<context>
    <name>kel::InformationView</name>
    <message>
        <source>Biorhythm information</source>
        <translation>Informationen zum Biorhythmus</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>%1

Reinstall Kelvane to get it back; the rest of the program works without it.</source>
        <extracomment>%1 says why the information text could not be read</extracomment>
        <translation>%1

Installieren Sie Kelvane neu, um den Text wiederherzustellen; der Rest des Programms funktioniert auch ohne ihn.</translation>
    </message>
</context>
<context>
    <name>kel::MainWindow</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Change Dates</source>
        <translation>Daten ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Plot Bio-Rhythms</source>
        <translation>Biorhythmus-&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Bio-Rhythms Information</source>
        <translation>&amp;Informationen zum Biorhythmus</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Kelvane</source>
        <translation>Ü&amp;ber Kelvane</translation>
    </message>
    <message>
        <source>Kelvane, Dates:  %1 (Birth), </source>
        <extracomment>The first half of the window&apos;s caption; %1 is the birth date</extracomment>
        <translation>Kelvane, Daten:  %1 (Geburt), </translation>
    </message>
    <message>
        <source>%1 (Start)</source>
        <extracomment>The second half of the window&apos;s caption; %1 is the start date</extracomment>
        <translation>%1 (Start)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Kelvane information</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue</extracomment>
        <translation>Kelvane-Informationen</translation>
    </message>
    <message>
        <source>Kelvane chart, %1</source>
        <extracomment>The print job&apos;s name in the printer&apos;s queue; %1 is the birth date</extracomment>
        <translation>Kelvane-Diagramm, %1</translation>
    </message>
    <message>
        <source>%1

The birth date in use was %2.</source>
        <extracomment>%1 says why the settings could not be saved; %2 is a date</extracomment>
        <translation>%1

Das verwendete Geburtsdatum war der %2.</translation>
    </message>
    <message>
        <source>kelvane: %1
The birth date in use was %2.
</source>
        <extracomment>Written to standard error when Kelvane ends unattended: %1 says why the settings could not be saved; %2 is a date</extracomment>
        <translation>kelvane: %1
Das verwendete Geburtsdatum war der %2.
</translation>
    </message>
</context>
<context>
    <name>kel::Messages</name>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as a locale name (&quot;de&quot;, &quot;fr&quot;); keep &quot;en&quot; for English</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.

Do you want to replace it?</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>„%1“ existiert bereits.

Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>kel::Options</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Computes, plots and prints biorhythms: the physical, emotional and intellectual cycles that start at birth.</source>
        <translation>Berechnet, zeichnet und druckt Biorhythmen: die körperlichen, seelischen und geistigen Zyklen, die mit der Geburt beginnen.</translation>
    </message>
</context>
<context>
    <name>kel::PlotView</name>
    <message>
        <source>Triple &amp;Search</source>
        <translation>&amp;Dreifachsuche</translation>
    </message>
    <message>
        <source>&amp;Stop Search</source>
        <translation>Suche &amp;anhalten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Walks the current day on until all three cycles are high, low or critical together (Alt+S)</source>
        <translation>Geht mit dem aktuellen Tag weiter, bis alle drei Zyklen zugleich hoch, tief oder kritisch sind (Alt+D)</translation>
    </message>
    <message>
        <source>Stops the triple search at the day it has reached (Alt+S, Esc)</source>
        <translation>Hält die Dreifachsuche an dem Tag an, den sie erreicht hat (Alt+A, Esc)</translation>
    </message>
    <message>
        <source>Moves the current day through the chart (Left, Right: a day; Page Up, Page Down: ten days)</source>
        <translation>Verschiebt den aktuellen Tag im Diagramm (Links, Rechts: ein Tag; Bild auf, Bild ab: zehn Tage)</translation>
    </message>
    <message>
        <source>Moves the chart through the life (Left, Right: 50 days; Page Up, Page Down: 365 days)</source>
        <translation>Verschiebt das Diagramm durch das Leben (Links, Rechts: 50 Tage; Bild auf, Bild ab: 365 Tage)</translation>
    </message>
    <message>
        <source>Closes the chart (Alt+O, Esc)</source>
        <translation>Schließt das Diagramm (Alt+O, Esc)</translation>
    </message>
    <message>
        <source>Prints the days of the chart (Alt+P, Ctrl+P)</source>
        <translation>Druckt die Tage des Diagramms (Alt+U, Strg+P)</translation>
    </message>
    <message>
        <source>&amp;Copy chart</source>
        <translation>Diagramm &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Save chart as...</source>
        <translation>Diagramm &amp;speichern unter...</translation>
    </message>
    <message>
        <source>Current weekday</source>
        <translation>Wochentag des aktuellen Tages</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Datum des aktuellen Tages</translation>
    </message>
    <message>
        <source>Physical cycle state</source>
        <translation>Stand des körperlichen Zyklus</translation>
    </message>
    <message>
        <source>Emotional cycle state</source>
        <translation>Stand des seelischen Zyklus</translation>
    </message>
    <message>
        <source>Intellectual cycle state</source>
        <translation>Stand des geistigen Zyklus</translation>
    </message>
    <message>
        <source>Small change: the current day</source>
        <extracomment>What a screen reader calls the bar that moves the current day</extracomment>
        <translation>Kleiner Schritt: der aktuelle Tag</translation>
    </message>
    <message>
        <source>Large change: through the life</source>
        <extracomment>What a screen reader calls the bar that moves the chart through the life</extracomment>
        <translation>Großer Schritt: durch das Leben</translation>
    </message>
    <message>
        <source>Biorhythm chart</source>
        <extracomment>What a screen reader calls the chart</extracomment>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>Triple search</source>
        <extracomment>What a screen reader calls the status that tells how a search ended</extracomment>
        <translation>Dreifachsuche</translation>
    </message>
    <message>
        <source>Current day: %1</source>
        <extracomment>The day bar&apos;s description for a screen reader; %1 a date</extracomment>
        <translation>Aktueller Tag: %1</translation>
    </message>
    <message>
        <source>Place in life: %1</source>
        <extracomment>The life bar&apos;s description for a screen reader; %1 a date</extracomment>
        <translation>Stelle im Leben: %1</translation>
    </message>
    <message>
        <source>Born %1. Chart from %2 (Start) to %3 (End). Current day %4, %5: physical cycle %6, emotional cycle %7, intellectual cycle %8.</source>
        <extracomment>The chart as a screen reader describes it: %1 the birth date, %2 and %3 the chart&apos;s first and last day, %4 and %5 the current day&apos;s weekday and date, %6 to %8 the cycles&apos; states as the day panel shows them</extracomment>
        <translation>Geboren am %1. Diagramm vom %2 (Start) bis zum %3 (Ende). Aktueller Tag %4, %5 – körperlicher Zyklus: %6; seelischer Zyklus: %7; geistiger Zyklus: %8.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A row of the day panel for a screen reader: %1 what the row is, %2 what it shows</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Stop Search was pressed</source>
        <extracomment>Why a triple search ended: the user stopped it</extracomment>
        <translation>„Suche anhalten“ wurde gedrückt</translation>
    </message>
    <message>
        <source>all three cycles are high</source>
        <extracomment>Why a triple search ended: it found such a day</extracomment>
        <translation>alle drei Zyklen sind hoch</translation>
    </message>
    <message>
        <source>all three cycles are low</source>
        <extracomment>Why a triple search ended: it found such a day</extracomment>
        <translation>alle drei Zyklen sind tief</translation>
    </message>
    <message>
        <source>all three cycles are critical</source>
        <extracomment>Why a triple search ended: it found such a day</extracomment>
        <translation>alle drei Zyklen sind kritisch</translation>
    </message>
    <message>
        <source>the birth date is reached</source>
        <extracomment>Why a triple search ended: it went back as far as it can</extracomment>
        <translation>das Geburtsdatum ist erreicht</translation>
    </message>
    <message>
        <source>the last day of the calendar is reached</source>
        <extracomment>Why a triple search ended: it went as far on as it can</extracomment>
        <translation>der letzte Tag des Kalenders ist erreicht</translation>
    </message>
    <message>
        <source>Triple search found on %1, %2: %3.</source>
        <extracomment>A screen reader is told how a search ended: %1 the weekday and %2 the date of the day it ended on, %3 why it ended</extracomment>
        <translation>Dreifachsuche am %1, %2 fündig: %3.</translation>
    </message>
    <message>
        <source>Triple search stopped on %1, %2: %3.</source>
        <extracomment>As above, for a search that found nothing</extracomment>
        <translation>Dreifachsuche am %1, %2 beendet: %3.</translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <extracomment>The plot view&apos;s heading above the birth&apos;s weekday and date</extracomment>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Current Date:</source>
        <extracomment>The heading above the weekday and date of the chart&apos;s current day (the day the marker stands on, not today)</extracomment>
        <translation>Aktueller Tag:</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <extracomment>Headings above each cycle&apos;s state on the current day</extracomment>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Seelischer Zyklus</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Geistiger Zyklus</translation>
    </message>
    <message>
        <source>Change Date</source>
        <extracomment>The heading above the two bars that move the current day and the chart</extracomment>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Small</source>
        <extracomment>First line of the day bar&apos;s caption: it moves the current day by days (two short lines beside a narrow bar, about 7 characters each)</extracomment>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>small change</comment>
        <extracomment>Second line of the day bar&apos;s caption</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Large</source>
        <extracomment>First line of the life bar&apos;s caption: it moves the chart through the life</extracomment>
        <translation>Großer</translation>
    </message>
    <message>
        <source>Change</source>
        <comment>large change</comment>
        <extracomment>Second line of the life bar&apos;s caption</extracomment>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The chart&apos;s vertical axis at the top: the cycles&apos; peak (about 4 characters)</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Crit</source>
        <extracomment>The chart&apos;s vertical axis at the middle: critical, where a cycle crosses (abbreviated, about 4 characters)</extracomment>
        <translation>Krit.</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>The chart&apos;s vertical axis at the bottom: the cycles&apos; trough (about 4 characters)</extracomment>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Start: </source>
        <extracomment>Caption of the label under the chart&apos;s first day, before its date</extracomment>
        <translation>Start: </translation>
    </message>
    <message>
        <source>End: </source>
        <extracomment>Caption of the label under the chart&apos;s last day, before its date</extracomment>
        <translation>Ende: </translation>
    </message>
</context>
<context>
    <name>kel::PrintFlow</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>The print service of this computer did not answer within %1.</source>
        <translation>Der Druckdienst dieses Computers hat nicht innerhalb von %1 geantwortet.</translation>
    </message>
    <message>
        <source>The print service of this computer cannot be reached%1.</source>
        <translation>Der Druckdienst dieses Computers ist nicht erreichbar%1.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not accept the job%2</source>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen%2</translation>
    </message>
    <message>
        <source>The print service did not answer within %1; the job may not have reached the printer &quot;%2&quot;.</source>
        <translation>Der Druckdienst hat nicht innerhalb von %1 geantwortet; der Auftrag hat den Drucker „%2“ womöglich nicht erreicht.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be reached: the print service of this computer cannot be reached%2.</source>
        <translation>Der Drucker „%1“ war nicht erreichbar: Der Druckdienst dieses Computers ist nicht erreichbar%2.</translation>
    </message>
    <message>
        <source>, the default</source>
        <translation>, Standard</translation>
    </message>
    <message>
        <source> - stopped</source>
        <translation> – angehalten</translation>
    </message>
    <message>
        <source> - not accepting jobs</source>
        <translation> – nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>The printout failed.

%1</source>
        <translation>Der Ausdruck ist fehlgeschlagen.

%1</translation>
    </message>
    <message>
        <source>Save Printout as PDF</source>
        <translation>Ausdruck als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>

Save the printout as a PDF file instead?</source>
        <translation>

Den Ausdruck stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The printer did not accept the job.</source>
        <translation>Der Drucker hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Make sure printer is on-line and ready.</source>
        <translation>Bitte prüfen Sie, ob der Drucker eingeschaltet und bereit ist.</translation>
    </message>
    <message>
        <source>The last printout is still being handed to the printer. Print again when it is done.</source>
        <translation>Der letzte Ausdruck wird noch an den Drucker übergeben. Drucken Sie erneut, wenn das erledigt ist.</translation>
    </message>
    <message>
        <source>The printout could not be made.</source>
        <translation>Der Ausdruck konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The printout failed.

</source>
        <translation>Der Ausdruck ist fehlgeschlagen.

</translation>
    </message>
    <message>
        <source>No printer is installed on this computer.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped (%2): the printout waits in its queue until the printer is started again.</source>
        <translation>Der Drucker „%1“ ist angehalten (%2): Der Ausdruck wartet in seiner Warteschlange, bis der Drucker wieder gestartet wird.</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <source>No default printer is chosen on this computer.</source>
        <translation>Auf diesem Computer ist kein Standarddrucker festgelegt.</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; is not installed on this computer.</source>
        <translation>Der Standarddrucker „%1“ ist auf diesem Computer nicht eingerichtet.</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; cannot be reached (%2).</source>
        <translation>Der Standarddrucker „%1“ ist nicht erreichbar (%2).</translation>
    </message>
    <message>
        <source>it is stopped</source>
        <translation>er ist angehalten</translation>
    </message>
    <message>
        <source>The default printer &quot;%1&quot; does not accept jobs%2.</source>
        <translation>Der Standarddrucker „%1“ nimmt keine Aufträge an%2.</translation>
    </message>
    <message>
        <source> Print to:</source>
        <translation> Drucken auf:</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>Follows &quot;The&quot; in &quot;The PDF file &quot;name&quot; could not be written&quot;; in languages that need one, with its article</extracomment>
        <translation>Die PDF-Datei</translation>
    </message>
</context>
<context>
    <name>kel::Printout</name>
    <message>
        <source>Biorhythm charts - (c) 2026 The Kelvane developers</source>
        <extracomment>After the product&apos;s name at the top of every printout</extracomment>
        <translation>Biorhythmus-Diagramme - (c) 2026 Die Kelvane-Entwickler</translation>
    </message>
    <message>
        <source>Page %1</source>
        <extracomment>The page number in the heading of every page of the printed information</extracomment>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>kel::QtTextPrinter</name>
    <message>
        <source>PDF file</source>
        <extracomment>Follows &quot;The&quot; in &quot;The PDF file &quot;name&quot; could not be written&quot;; in languages that need one, with its article</extracomment>
        <translation>Die PDF-Datei</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written: %2.</source>
        <extracomment>%2 is why (&quot;the document could not be finished&quot;)</extracomment>
        <translation>Die PDF-Datei „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The printout could not be made.</source>
        <translation>Der Ausdruck konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The printout could not start a new page.</source>
        <translation>Der Ausdruck konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>the document could not be started</source>
        <translation>das Dokument konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>a new page could not be started</source>
        <translation>eine neue Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>the document could not be finished</source>
        <translation>das Dokument konnte nicht abgeschlossen werden</translation>
    </message>
</context>
<context>
    <name>kel::SettingsFile</name>
    <message>
        <source>%1 is used as the birth date, and the recent list is empty.</source>
        <extracomment>%1 is the date used when kel.ini gives none</extracomment>
        <translation>%1 wird als Geburtsdatum verwendet, und die Liste der letzten Geburtsdaten ist leer.</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>What stands where kel.ini should be: &quot;... is a symbolic link, not an ordinary file&quot;</extracomment>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2) and is left untouched.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden (%2) und bleibt unberührt.</translation>
    </message>
    <message>
        <source>%1 is %2, not an ordinary file, and is left untouched.</source>
        <extracomment>%1 is the file, %2 what it is (&quot;a symbolic link&quot;, &quot;a folder&quot;...)</extracomment>
        <translation>%1 ist %2, keine gewöhnliche Datei, und bleibt unberührt.</translation>
    </message>
    <message>
        <source>%1 is read-only and is left as it is.</source>
        <translation>%1 ist schreibgeschützt und bleibt unverändert.</translation>
    </message>
    <message>
        <source>not a folder</source>
        <extracomment>Why a folder could not be made: something else stands there</extracomment>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>The program folder %1 is not writable.</source>
        <translation>In den Programmordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No folder for your own settings is known (HOME is not set, or names no folder of its own).</source>
        <translation>Es ist kein Ordner für Ihre eigenen Einstellungen bekannt (HOME ist nicht gesetzt oder nennt keinen eigenen Ordner).</translation>
    </message>
    <message>
        <source>The file is far larger than a settings file; only its beginning was read.</source>
        <translation>Die Datei ist weit größer als eine Einstellungsdatei; nur ihr Anfang wurde gelesen.</translation>
    </message>
    <message>
        <source>There is a problem with the settings file %1.
%2</source>
        <translation>Mit der Einstellungsdatei %1 stimmt etwas nicht.
%2</translation>
    </message>
    <message>
        <source>%1 Your dates are saved to %2 instead.</source>
        <extracomment>%1 is a sentence saying why kel.ini beside the program is not used, %2 the file used instead</extracomment>
        <translation>%1 Ihre Daten werden stattdessen in %2 gespeichert.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2); it is as it was.</source>
        <extracomment>%1 is the file, %2 the reason</extracomment>
        <translation>%1 konnte nicht geschrieben werden (%2); die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The birth date and the recent birth dates could not be saved to %1 (%2); that file is as it was.
They were saved to %3 instead. The next start of this copy of Kelvane reads %1 again.</source>
        <extracomment>%1 the file beside the program, %2 the reason, %3 the file in the user&apos;s folder</extracomment>
        <translation>Das Geburtsdatum und die letzten Geburtsdaten konnten nicht in %1 gespeichert werden (%2); diese Datei ist unverändert.
Sie wurden stattdessen in %3 gespeichert. Beim nächsten Start liest diese Kopie von Kelvane wieder %1.</translation>
    </message>
    <message>
        <source>%1
The birth date and the recent birth dates were saved to %2, which the next start reads.</source>
        <extracomment>%1 is a sentence saying why kel.ini beside the program was not written, %2 the file written instead</extracomment>
        <translation>%1
Das Geburtsdatum und die letzten Geburtsdaten wurden in %2 gespeichert; diese Datei liest der nächste Start.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2).</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The birth date and the recent birth dates could not be saved.
</source>
        <translation>Das Geburtsdatum und die letzten Geburtsdaten konnten nicht gespeichert werden.
</translation>
    </message>
    <message>
        <source>Another copy of Kelvane is running with the same settings file, %1.
The birth date and the recent birth dates of this copy are kept only if it is closed last.</source>
        <extracomment>%1 is the settings file</extracomment>
        <translation>Eine andere Kopie von Kelvane läuft mit derselben Einstellungsdatei, %1.
Das Geburtsdatum und die letzten Geburtsdaten dieser Kopie bleiben nur erhalten, wenn sie als letzte geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>kel::SettingsReader</name>
    <message>
        <source>kel.ini holds no dates; %1 is used as the birth date.</source>
        <extracomment>%1 is the date used instead</extracomment>
        <translation>kel.ini enthält keine Daten; als Geburtsdatum wird der %1 verwendet.</translation>
    </message>
    <message>
        <source>kel.ini ends before the birth date is complete; %1 is used instead, and the recent list is empty.</source>
        <extracomment>%1 is the date used instead</extracomment>
        <translation>kel.ini endet, bevor das Geburtsdatum vollständig ist; stattdessen wird der %1 verwendet, und die Liste der letzten Geburtsdaten ist leer.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini holds &quot;%1&quot;, which is not a number; %2 is used instead.</source>
        <extracomment>%1 is the text found in the file, %2 the date used instead</extracomment>
        <translation>Das Geburtsdatum in kel.ini enthält „%1“, was keine Zahl ist; stattdessen wird der %2 verwendet.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini holds %1, which is out of range for a date; %2 is used instead.</source>
        <extracomment>%1 is the number found in the file, %2 the date used instead</extracomment>
        <translation>Das Geburtsdatum in kel.ini enthält %1, eine Zahl, die für ein Datum zu groß oder zu klein ist; stattdessen wird der %2 verwendet.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini (%1) is outside the years %2 to %3; %4 is used instead.</source>
        <extracomment>%1 is the date as in the file (month/day/year), %2 and %3 the years, %4 the date used instead</extracomment>
        <translation>Das Geburtsdatum in kel.ini (%1) liegt außerhalb der Jahre %2 bis %3; stattdessen wird der %4 verwendet.</translation>
    </message>
    <message>
        <source>The birth date in kel.ini is not a valid date (%1); %2 is used instead.</source>
        <extracomment>%1 is the date as in the file (month/day/year), %2 the date used instead</extracomment>
        <translation>Das Geburtsdatum in kel.ini ist kein gültiges Datum (%1); stattdessen wird der %2 verwendet.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>An entry of the recent list: %1 its place (1 the most recent), %2 the date as in the file (month/day/year)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Recent birth date %1 in kel.ini is not a valid date and is left out.</source>
        <extracomment>%1 is the entry: its place and the date as in the file</extracomment>
        <translation>Der Eintrag %1 der letzten Geburtsdaten in kel.ini ist kein gültiges Datum und wird ausgelassen.</translation>
    </message>
    <message>
        <source>Recent birth dates %1 in kel.ini are not valid dates and are left out.</source>
        <extracomment>%1 lists the entries: their places and the dates as in the file</extracomment>
        <translation>Die Einträge %1 der letzten Geburtsdaten in kel.ini sind keine gültigen Daten und werden ausgelassen.</translation>
    </message>
    <message>
        <source>kel.ini ends after %1 of its 15 numbers; the missing recent birth dates are left empty.</source>
        <extracomment>%1 is how many of the numbers the file holds</extracomment>
        <translation>kel.ini endet nach %1 seiner 15 Zahlen; die fehlenden letzten Geburtsdaten bleiben leer.</translation>
    </message>
    <message>
        <source>kel.ini holds more than its five dates; the rest of the file is ignored.</source>
        <translation>kel.ini enthält mehr als seine fünf Daten; der Rest der Datei wird nicht beachtet.</translation>
    </message>
</context>
<context>
    <name>kel::Toolbar</name>
    <message>
        <source>Opens the view to change the birth date and the start date</source>
        <translation>Öffnet die Ansicht zum Ändern von Geburts- und Startdatum</translation>
    </message>
    <message>
        <source>Opens the chart of the three cycles from the start date</source>
        <translation>Öffnet das Diagramm der drei Zyklen ab dem Startdatum</translation>
    </message>
    <message>
        <source>Opens the information text about biorhythms</source>
        <translation>Öffnet den Informationstext über Biorhythmen</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>Öffnet das Hilfefenster</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Change Dates</source>
        <extracomment>Tip of the toolbar button that opens the date view</extracomment>
        <translation>Daten ändern</translation>
    </message>
    <message>
        <source>Plot Bio-Rhythms</source>
        <extracomment>Tip of the toolbar button that opens the chart</extracomment>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>Bio-Rhythm Information</source>
        <extracomment>Tip of the toolbar button that opens the information text</extracomment>
        <translation>Biorhythmus-Informationen</translation>
    </message>
    <message>
        <source>Help!</source>
        <extracomment>Tip of the toolbar button that opens the help</extracomment>
        <translation>Hilfe!</translation>
    </message>
</context>
<context>
    <name>kel::WholeFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <extracomment>A named pipe in the file system</extracomment>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>something other than a file</source>
        <translation>etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <extracomment>Why a file could not be saved</extracomment>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is %1, not an ordinary file, and Kelvane saves only ordinary files</source>
        <extracomment>Why a file could not be saved; %1 is &quot;a FIFO&quot;, &quot;a socket&quot;, &quot;a device&quot;...</extracomment>
        <translation>es ist %1, keine gewöhnliche Datei, und Kelvane speichert nur gewöhnliche Dateien</translation>
    </message>
    <message>
        <source>it is a symbolic link, and this file is never saved through one</source>
        <extracomment>Why a file could not be saved</extracomment>
        <translation>es ist ein symbolischer Link, und über einen solchen wird diese Datei nie gespeichert</translation>
    </message>
    <message>
        <source>what was written did not read back the same</source>
        <extracomment>Why a file could not be saved</extracomment>
        <translation>das Geschriebene ließ sich nicht unverändert zurücklesen</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; could not be written: %3.</source>
        <extracomment>%1 is the kind of file as its caller words it to follow &quot;The&quot; (&quot;PDF file&quot;; in languages that need one, with its article), %2 the file, %3 the reason</extracomment>
        <translation>%1 „%2“ konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source> The incomplete file was removed; nothing was saved.</source>
        <translation> Die unvollständige Datei wurde entfernt; nichts wurde gespeichert.</translation>
    </message>
</context>
</TS>
