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
</context>
<context>
    <name>kel::Messages</name>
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
</TS>
