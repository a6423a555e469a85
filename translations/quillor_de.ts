<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Finds the letters on the faces of four dice that throw a list of words, in four timed steps; explains, prints and makes such puzzles.</source>
        <translation>Findet die Buchstaben auf den Seiten von vier Würfeln, mit denen sich eine Liste von Wörtern werfen lässt, in vier gemessenen Schritten; erklärt, druckt und erstellt solche Rätsel.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A puzzle to open: a UTF-8 text file of words of up to four letters. With --count, --solve, --explain or --pdf, - reads it from standard input.</source>
        <translation>Ein zu öffnendes Rätsel: eine UTF-8-Textdatei mit Wörtern aus bis zu vier Buchstaben. Mit --count, --solve, --explain oder --pdf liest - das Rätsel von der Standardeingabe.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Give at most one puzzle file.</source>
        <translation>Geben Sie höchstens eine Rätseldatei an.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Prints the number of solutions of the puzzle in FILE.</source>
        <translation>Gibt die Zahl der Lösungen des Rätsels in DATEI aus.</translation>
    </message>
    <message>
        <source>Prints the dice of one solution, one die a line; exit status 1 when there is none.</source>
        <translation>Gibt die Würfel einer Lösung aus, einen Würfel je Zeile; Exit-Status 1, wenn es keine gibt.</translation>
    </message>
    <message>
        <source>Prints the puzzle&apos;s level and its solution step by step, as a person finds it.</source>
        <translation>Gibt die Stufe des Rätsels und seine Lösung Schritt für Schritt aus, wie ein Mensch sie findet.</translation>
    </message>
    <message>
        <source>Give only one of --count, --solve, --explain, --make and --pdf.</source>
        <translation>Geben Sie nur eine der Optionen --count, --solve, --explain, --make und --pdf an.</translation>
    </message>
    <message>
        <source>Give the puzzle file, or - for standard input.</source>
        <translation>Geben Sie die Rätseldatei an oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>Makes puzzles with exactly one solution from a word list and prints them as puzzle files, a blank line between two, or with --pdf writes them as a booklet; exit status 1 when the words give none. Takes no FILE.</source>
        <translation>Erstellt Rätsel mit genau einer Lösung aus einer Wortliste und gibt sie als Rätseldateien aus, zwischen zweien eine Leerzeile, oder schreibt sie mit --pdf als Rätselheft; Exit-Status 1, wenn die Wörter keines ergeben. Nimmt keine DATEI.</translation>
    </message>
    <message>
        <source>Writes the puzzle in FILE, its answer and the dice to cut out and fold to the PDF file OUT; given several FILEs, or with --make, a booklet of the puzzles, two to a page, their answers at the back; exit status 1 when a puzzle has not exactly one solution.</source>
        <translation>Schreibt das Rätsel in DATEI, seine Lösung und die Würfel zum Ausschneiden und Falten in die PDF-Datei AUS; mit mehreren DATEIen oder mit --make ein Rätselheft der Rätsel, zwei je Seite, ihre Lösungen hinten; Exit-Status 1, wenn ein Rätsel nicht genau eine Lösung hat.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>With --make: the level, easy, medium (the default), hard or expert.</source>
        <translation>Mit --make: die Stufe, easy (leicht), medium (mittel, die Vorgabe), hard (schwer) oder expert (Experte).</translation>
    </message>
    <message>
        <source>L</source>
        <translation>S</translation>
    </message>
    <message>
        <source>With --make: the seed of the first puzzle, 0 to 4294967295 (the default a random one); each further puzzle takes the next seed.</source>
        <translation>Mit --make: der Startwert des ersten Rätsels, 0 bis 4294967295 (ohne Angabe ein zufälliger); jedes weitere Rätsel nimmt den nächsten Startwert.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --make: a word list, one word a line, as in /usr/share/dict (- reads it from standard input); the default the first installed English list.</source>
        <translation>Mit --make: eine Wortliste, ein Wort je Zeile, wie in /usr/share/dict (- liest sie von der Standardeingabe); ohne Angabe die erste installierte englische Liste.</translation>
    </message>
    <message>
        <source>With --make: how many puzzles to make (1 when not given).</source>
        <translation>Mit --make: wie viele Rätsel erstellt werden (ohne Angabe 1).</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>--make takes no puzzle file.</source>
        <translation>--make nimmt keine Rätseldatei.</translation>
    </message>
    <message>
        <source>Give the PDF file to write.</source>
        <translation>Geben Sie die zu schreibende PDF-Datei an.</translation>
    </message>
    <message>
        <source>--level, --seed, --words, --number, --common, --all-words and --free go with --make.</source>
        <translation>--level, --seed, --words, --number, --common, --all-words und --free gehören zu --make.</translation>
    </message>
    <message>
        <source>Unknown level &apos;%1&apos;: give easy, medium, hard or expert.</source>
        <translation>Unbekannte Stufe &apos;%1&apos;: Geben Sie easy, medium, hard oder expert an.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 4294967295.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein.</translation>
    </message>
    <message>
        <source>Give the word list, or - for standard input.</source>
        <translation>Geben Sie die Wortliste an oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>The number of puzzles must be a whole number from 1 up.</source>
        <translation>Die Zahl der Rätsel muss eine ganze Zahl ab 1 sein.</translation>
    </message>
    <message>
        <source>Give only one of --common and --all-words.</source>
        <translation>Geben Sie nur eines von --common und --all-words an.</translation>
    </message>
    <message>
        <source>The free letters are 0, 1 or 2.</source>
        <translation>Freie Buchstaben: 0, 1 oder 2.</translation>
    </message>
    <message>
        <source>With --make: common words only, those the small list of the word list&apos;s language also has (package wamerican-small or wbritish-small); the default when that list is installed beside it.</source>
        <translation>Mit --make: nur gebräuchliche Wörter, die auch die kleine Liste der Sprache der Wortliste enthält (Paket wamerican-small oder wbritish-small); die Vorgabe, wenn diese Liste daneben installiert ist.</translation>
    </message>
    <message>
        <source>With --make: every word of the list, rare ones too.</source>
        <translation>Mit --make: jedes Wort der Liste, auch seltene.</translation>
    </message>
    <message>
        <source>With --make: how many of the dice&apos;s letters the words leave to be found by elimination, 0 (the default), 1 or 2; the puzzle file then names the two letters on no die.</source>
        <translation>Mit --make: wie viele Buchstaben der Würfel die Wörter dem Ausschlussverfahren überlassen, 0 (die Vorgabe), 1 oder 2; die Rätseldatei nennt dann die zwei Buchstaben auf keinem Würfel.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>With --pdf, for a booklet: after the answers, a page of dice to cut out and fold for each puzzle.</source>
        <translation>Mit --pdf für ein Rätselheft: nach den Lösungen eine Seite mit Würfeln zum Ausschneiden und Falten für jedes Rätsel.</translation>
    </message>
    <message>
        <source>--nets goes with --pdf.</source>
        <translation>--nets gehört zu --pdf.</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>Standard input could not be read.</source>
        <translation>Die Standardeingabe konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read.</source>
        <translation>„%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No word list is installed in %1: install one, for instance the package wamerican, or give one with --words.</source>
        <translation>In %1 ist keine Wortliste installiert: Installieren Sie eine, etwa das Paket wamerican, oder geben Sie eine mit --words an.</translation>
    </message>
    <message>
        <source>The word list has %1 words of four different letters, with %2 letters; a puzzle needs six words or more and 24 letters.</source>
        <translation>Die Wortliste hat %1 Wörter aus vier verschiedenen Buchstaben, mit %2 Buchstaben; ein Rätsel braucht sechs Wörter oder mehr und 24 Buchstaben.</translation>
    </message>
    <message>
        <source>No dice found that the words fit with exactly one solution.</source>
        <translation>Keine Würfel gefunden, zu denen die Wörter mit genau einer Lösung passen.</translation>
    </message>
    <message>
        <source>No puzzle of level %1 found from these words.</source>
        <translation>Kein Rätsel der Stufe %1 aus diesen Wörtern gefunden.</translation>
    </message>
    <message>
        <source>No list of common words is installed for %1: install the package %2, or give --all-words.</source>
        <translation>Für %1 ist keine Liste gebräuchlicher Wörter installiert: Installieren Sie das Paket %2, oder geben Sie --all-words an.</translation>
    </message>
    <message>
        <source>No list of common words is known for %1: give --all-words.</source>
        <translation>Für %1 ist keine Liste gebräuchlicher Wörter bekannt: Geben Sie --all-words an.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Values for N, R, and selected type exceed max values</source>
        <translation>Die Werte für N, R und die gewählte Art überschreiten die Höchstwerte</translation>
    </message>
</context>
<context>
    <name>Quillor2</name>
    <message>
        <source>Quillor could not start: </source>
        <translation>Quillor konnte nicht starten: </translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>&quot;%1&quot; could not be read: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a word list.</source>
        <translation>„%1“ ist größer als 1 MiB, zu groß für eine Wortliste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not UTF-8 text.</source>
        <translation>„%1“ ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
</context>
<context>
    <name>sheet::Booklet</name>
    <message>
        <source>Letter Dice Puzzles</source>
        <translation>Buchstabenwürfel-Rätsel</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Rätsel %1</translation>
    </message>
    <message>
        <source>Answers, continued</source>
        <translation>Lösungen, Fortsetzung</translation>
    </message>
    <message>
        <source>One puzzle</source>
        <translation>Ein Rätsel</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Levels: %1</source>
        <translation>Stufen: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>For each puzzle, write 24 letters on the faces of its four dice, one letter on each face, so that every word can be thrown: each of its letters on a die of its own.</source>
        <translation>Schreiben Sie für jedes Rätsel 24 Buchstaben auf die Seiten seiner vier Würfel, einen Buchstaben auf jede Seite, so dass sich jedes Wort werfen lässt: jeder seiner Buchstaben auf einem eigenen Würfel.</translation>
    </message>
    <message>
        <source>Two puzzles stand on each page, with four blank dice to work on. The answers with their solutions step by step are at the back.</source>
        <translation>Auf jeder Seite stehen zwei Rätsel, mit vier leeren Würfeln zum Ausfüllen. Die Lösungen mit dem Lösungsweg Schritt für Schritt stehen hinten.</translation>
    </message>
    <message>
        <source>After the answers, each puzzle&apos;s dice to cut out and fold, one page a puzzle.</source>
        <translation>Nach den Lösungen folgen die Würfel jedes Rätsels zum Ausschneiden und Falten, eine Seite je Rätsel.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Answer to puzzle %1</source>
        <translation>Lösung zu Rätsel %1</translation>
    </message>
    <message>
        <source>A booklet needs at least one puzzle.</source>
        <translation>Ein Rätselheft braucht mindestens ein Rätsel.</translation>
    </message>
    <message>
        <source>Puzzle %1, %2</source>
        <translation>Rätsel %1, %2</translation>
    </message>
    <message>
        <source>The booklet cannot be drawn on this device.</source>
        <translation>Das Rätselheft kann auf diesem Gerät nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Dice of puzzle %1</source>
        <translation>Würfel zu Rätsel %1</translation>
    </message>
</context>
<context>
    <name>sheet::BookletMaker</name>
    <message>
        <source>%1, common words</source>
        <translation>%1, gebräuchliche Wörter</translation>
    </message>
    <message>
        <source>%1, seed %2</source>
        <translation>%1, Startwert %2</translation>
    </message>
    <message>
        <source>%1, seeds %2 to %3</source>
        <translation>%1, Startwerte %2 bis %3</translation>
    </message>
</context>
<context>
    <name>sheet::PuzzleSheet</name>
    <message>
        <source>Letter Dice Puzzle</source>
        <translation>Buchstabenwürfel-Rätsel</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>These words are not a puzzle for four dice of 24 letters.</source>
        <translation>Diese Wörter sind kein Rätsel für vier Würfel mit 24 Buchstaben.</translation>
    </message>
    <message>
        <source>This puzzle has no solution; a sheet needs a puzzle with exactly one.</source>
        <translation>Dieses Rätsel hat keine Lösung; ein Blatt braucht ein Rätsel mit genau einer.</translation>
    </message>
    <message>
        <source>This puzzle has %1 solutions; a sheet needs a puzzle with exactly one.</source>
        <translation>Dieses Rätsel hat %1 Lösungen; ein Blatt braucht ein Rätsel mit genau einer.</translation>
    </message>
    <message>
        <source>Write 24 letters on the faces of the four dice below, one letter on each face, so that every word can be thrown: each of its letters on a die of its own.</source>
        <translation>Schreiben Sie 24 Buchstaben auf die Seiten der vier Würfel unten, einen Buchstaben auf jede Seite, so dass sich jedes Wort werfen lässt: jeder seiner Buchstaben auf einem eigenen Würfel.</translation>
    </message>
    <message>
        <source>%1 are on no die.</source>
        <translation>%1 stehen auf keinem Würfel.</translation>
    </message>
    <message>
        <source>%1 is in no word: it goes on the face the words leave.</source>
        <translation>%1 steht in keinem Wort: er kommt auf die Seite, die die Wörter frei lassen.</translation>
    </message>
    <message>
        <source>%1 are in no word: they go on the faces the words leave.</source>
        <translation>%1 stehen in keinem Wort: sie kommen auf die Seiten, die die Wörter frei lassen.</translation>
    </message>
    <message>
        <source>Start with %1: its letters go on four different dice.</source>
        <translation>Beginnen Sie mit %1: seine Buchstaben kommen auf vier verschiedene Würfel.</translation>
    </message>
    <message>
        <source>Words, continued</source>
        <translation>Wörter, Fortsetzung</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Answer, continued</source>
        <translation>Lösung, Fortsetzung</translation>
    </message>
    <message>
        <source>The solution, step by step</source>
        <translation>Der Lösungsweg, Schritt für Schritt</translation>
    </message>
    <message>
        <source>Dice to Make</source>
        <translation>Würfel zum Basteln</translation>
    </message>
    <message>
        <source>Cut along the solid lines, fold along the dashed lines, and glue each grey tab under the face it meets.</source>
        <translation>Entlang der durchgezogenen Linien ausschneiden, entlang der gestrichelten Linien falten und jede graue Lasche unter die Seite kleben, auf die sie trifft.</translation>
    </message>
    <message>
        <source>Faces of %1 mm, smaller than the %2 mm asked, so that the four dice fit on this page.</source>
        <translation>Seiten von %1 mm, kleiner als die gewünschten %2 mm, damit die vier Würfel auf diese Seite passen.</translation>
    </message>
    <message>
        <source>Print at actual size: each face is %1 mm wide.</source>
        <translation>In Originalgröße drucken: jede Seite ist %1 mm breit.</translation>
    </message>
    <message>
        <source>The sheet cannot be drawn on this device.</source>
        <translation>Das Blatt lässt sich auf diesem Gerät nicht zeichnen.</translation>
    </message>
</context>
<context>
    <name>text::CheckText</name>
    <message>
        <source>%1: only the letters A to Z</source>
        <translation>%1: nur die Buchstaben A bis Z</translation>
    </message>
    <message>
        <source>%1: a word has at most four letters</source>
        <translation>%1: ein Wort hat höchstens vier Buchstaben</translation>
    </message>
    <message>
        <source>%1: a letter appears twice</source>
        <translation>%1: ein Buchstabe kommt zweimal vor</translation>
    </message>
    <message>
        <source>No words</source>
        <translation>Keine Wörter</translation>
    </message>
    <message>
        <source>The words use %1 letters; four dice need %2</source>
        <translation>Die Wörter brauchen %1 Buchstaben; vier Würfel brauchen %2</translation>
    </message>
    <message>
        <source>The words use %1 letters; name the two letters on no die with a line such as &apos;without: Q X&apos;</source>
        <translation>Die Wörter brauchen %1 Buchstaben; nennen Sie die zwei Buchstaben auf keinem Würfel mit einer Zeile wie „without: Q X“</translation>
    </message>
    <message>
        <source>%1 words, %2 letters</source>
        <translation>%1 Wörter, %2 Buchstaben</translation>
    </message>
    <message>
        <source>%1, %2 on no die</source>
        <translation>%1, %2 auf keinem Würfel</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The line &apos;without:&apos; names %1 letters; it names two</source>
        <translation>Die Zeile „without:“ nennt %1 Buchstaben; sie nennt zwei</translation>
    </message>
    <message>
        <source>The line &apos;without:&apos; names %1, which is not a letter A to Z</source>
        <translation>Die Zeile „without:“ nennt %1, das ist kein Buchstabe A bis Z</translation>
    </message>
    <message>
        <source>The line &apos;without:&apos; names %1 twice</source>
        <translation>Die Zeile „without:“ nennt %1 zweimal</translation>
    </message>
    <message>
        <source>A second line &apos;without:&apos;; one names both letters</source>
        <translation>Eine zweite Zeile „without:“; eine nennt beide Buchstaben</translation>
    </message>
    <message>
        <source>%1: %2 is on no die (%3)</source>
        <translation>%1: %2 ist auf keinem Würfel (%3)</translation>
    </message>
    <message>
        <source>No word of four letters to name the dice after</source>
        <translation>Kein Wort aus vier Buchstaben, nach dem die Würfel benannt werden</translation>
    </message>
</context>
<context>
    <name>text::ExplanationText</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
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
        <source>die %1 is full</source>
        <translation>Würfel %1 ist voll</translation>
    </message>
    <message>
        <source>dice %1 are full</source>
        <translation>die Würfel %1 sind voll</translation>
    </message>
    <message>
        <source>step %1 keeps it off die %2</source>
        <translation>Schritt %1 hält ihn von Würfel %2 fern</translation>
    </message>
    <message>
        <source>step %1 keeps it off dice %2</source>
        <translation>Schritt %1 hält ihn von den Würfeln %2 fern</translation>
    </message>
    <message>
        <source>step %1 off die %2</source>
        <translation>Schritt %1 von Würfel %2</translation>
    </message>
    <message>
        <source>step %1 off dice %2</source>
        <translation>Schritt %1 von den Würfeln %2</translation>
    </message>
    <message>
        <source>completes %1</source>
        <translation>vervollständigt %1</translation>
    </message>
    <message>
        <source>%1 would have no die left</source>
        <translation>hätte %1 keinen Würfel mehr</translation>
    </message>
    <message>
        <source>%1 has no die left</source>
        <translation>%1 hat keinen Würfel mehr</translation>
    </message>
    <message>
        <source>die %1 would hold more than six letters</source>
        <translation>trüge Würfel %1 mehr als sechs Buchstaben</translation>
    </message>
    <message>
        <source>die %1 holds more than six letters</source>
        <translation>Würfel %1 trägt mehr als sechs Buchstaben</translation>
    </message>
    <message>
        <source>no letter could go on die %1</source>
        <translation>passte kein Buchstabe auf Würfel %1</translation>
    </message>
    <message>
        <source>no letter can go on die %1</source>
        <translation>kein Buchstabe passt auf Würfel %1</translation>
    </message>
    <message numerus="yes">
        <source>only %1 could go on die %2</source>
        <translation>
            <numerusform>passte nur %1 auf Würfel %2</numerusform>
            <numerusform>passten nur %1 auf Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>only %1 can go on die %2</source>
        <translation>
            <numerusform>nur %1 passt auf Würfel %2</numerusform>
            <numerusform>nur %1 passen auf Würfel %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 would have no letter for die %2</source>
        <translation>hätte %1 keinen Buchstaben für Würfel %2</translation>
    </message>
    <message>
        <source>no letter of %1 can go on die %2</source>
        <translation>kein Buchstabe von %1 passt auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 would have two letters on die %2</source>
        <translation>hätte %1 zwei Buchstaben auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 has two letters on die %2</source>
        <translation>%1 hat zwei Buchstaben auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 could only go on dice %2, which would not have room for them all</source>
        <translation>passten %1 nur auf die Würfel %2, die nicht für alle Platz hätten</translation>
    </message>
    <message>
        <source>%1 can only go on dice %2, which have no room for them all</source>
        <translation>%1 passen nur auf die Würfel %2, die nicht für alle Platz haben</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 not on die %2</source>
        <translation>%1 nicht auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 could not go on die %2 (a further trial)</source>
        <extracomment>A trial inside a trial&apos;s chain: its supposition is refuted in turn.</extracomment>
        <translation>passte %1 nicht auf Würfel %2 (nach einer weiteren Probe)</translation>
    </message>
    <message>
        <source>%1 would be on die %2</source>
        <translation>käme %1 auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 would be on die %2 (%3)</source>
        <translation>käme %1 auf Würfel %2 (%3)</translation>
    </message>
    <message>
        <source>%1 names the dice</source>
        <translation>%1 benennt die Würfel</translation>
    </message>
    <message>
        <source>by elimination, the letters in no word fill the free faces</source>
        <translation>durch Ausschluss: die Buchstaben, die in keinem Wort stehen, füllen die freien Seiten</translation>
    </message>
    <message>
        <source>%1 of %2 need dice %3 between them</source>
        <translation>%1 von %2 brauchen die Würfel %3 für sich</translation>
    </message>
    <message>
        <source>%1 can only go on dice %2 and fills their one free face</source>
        <translation>%1 passt nur auf die Würfel %2 und füllt ihre eine freie Seite</translation>
    </message>
    <message>
        <source>%1 can only go on dice %2 and fill their %3 free faces</source>
        <translation>%1 passen nur auf die Würfel %2 und füllen ihre %3 freien Seiten</translation>
    </message>
    <message>
        <source>if %1 were on die %2, %3</source>
        <translation>wäre %1 auf Würfel %2, %3</translation>
    </message>
    <message>
        <source>Stuck: %1 solutions; open letters: %2</source>
        <translation>Festgefahren: %1 Lösungen; offene Buchstaben: %2</translation>
    </message>
    <message>
        <source>No solution: %1</source>
        <translation>Keine Lösung: %1</translation>
    </message>
    <message>
        <source>Level: none</source>
        <translation>Stufe: keine</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>%1 (trials %2 deep)</source>
        <extracomment>A trial that needed further trials inside it, nested this deep in all.</extracomment>
        <translation>%1 (Proben bis Tiefe %2)</translation>
    </message>
    <message>
        <source>Solved: %1</source>
        <translation>Gelöst: %1</translation>
    </message>
    <message>
        <source>%1 keeps it off die %2</source>
        <translation>%1 hält ihn von Würfel %2 fern</translation>
    </message>
    <message>
        <source>%1 keeps it off dice %2</source>
        <translation>%1 hält ihn von den Würfeln %2 fern</translation>
    </message>
    <message>
        <source>%1 off die %2</source>
        <translation>%1 von Würfel %2</translation>
    </message>
    <message>
        <source>%1 off dice %2</source>
        <translation>%1 von den Würfeln %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A link of a trial&apos;s chain and, in brackets, what it rests on.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has no other letter for it</source>
        <translation>%1 hat keinen anderen Buchstaben dafür</translation>
    </message>
    <message>
        <source>die %1&apos;s last face: only %2 can go on it</source>
        <translation>letzte Seite von Würfel %1: nur %2 passt darauf</translation>
    </message>
    <message>
        <source>die %1&apos;s %2 free faces: only %3 can go on them</source>
        <translation>%2 freie Seiten von Würfel %1: nur %3 passen darauf</translation>
    </message>
    <message>
        <source>%2 needs die %1&apos;s last face</source>
        <translation>%2 braucht die letzte Seite von Würfel %1</translation>
    </message>
    <message>
        <source>%2 fill die %1</source>
        <extracomment>The words share no letter that can go on the die: each takes one of its free faces.</extracomment>
        <translation>%2 füllen Würfel %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 would fill die %2</source>
        <translation>
            <numerusform>füllte %1 Würfel %2</numerusform>
            <numerusform>füllten %1 Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 would fill dice %2</source>
        <translation>
            <numerusform>füllte %1 die Würfel %2</numerusform>
            <numerusform>füllten %1 die Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 would fill dice %2</source>
        <comment>in brackets</comment>
        <translation>
            <numerusform>%1 füllte die Würfel %2</numerusform>
            <numerusform>%1 füllten die Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 would fill die %2</source>
        <comment>in brackets</comment>
        <translation>
            <numerusform>%1 füllte Würfel %2</numerusform>
            <numerusform>%1 füllten Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 could not go on die %2</source>
        <translation>
            <numerusform>passte %1 nicht auf Würfel %2</numerusform>
            <numerusform>passten %1 nicht auf Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 could not go on dice %2</source>
        <translation>
            <numerusform>passte %1 nicht auf die Würfel %2</numerusform>
            <numerusform>passten %1 nicht auf die Würfel %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>text::PlayText</name>
    <message>
        <source>Look at %1</source>
        <translation>Schauen Sie auf %1</translation>
    </message>
    <message>
        <source>Look at die %1</source>
        <translation>Schauen Sie auf Würfel %1</translation>
    </message>
    <message>
        <source>%1 has %2 and %3 on die %4</source>
        <translation>%1 hat %2 und %3 auf Würfel %4</translation>
    </message>
    <message>
        <source>%1 is on die %2, marked not on it</source>
        <translation>%1 liegt auf Würfel %2, als nicht darauf markiert</translation>
    </message>
    <message>
        <source>%1 is marked not on every die</source>
        <translation>%1 ist auf jedem Würfel als nicht darauf markiert</translation>
    </message>
    <message>
        <source>This puzzle has no solution</source>
        <translation>Dieses Rätsel hat keine Lösung</translation>
    </message>
    <message>
        <source>Every letter is right</source>
        <translation>Jeder Buchstabe stimmt</translation>
    </message>
    <message>
        <source>Everything so far agrees with a solution</source>
        <translation>Alles bisher passt zu einer Lösung</translation>
    </message>
    <message>
        <source>1 letter wrong</source>
        <translation>1 Buchstabe falsch</translation>
    </message>
    <message>
        <source>%1 letters wrong</source>
        <translation>%1 Buchstaben falsch</translation>
    </message>
    <message>
        <source>No mistakes</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>1 mistake marked in red</source>
        <translation>1 Fehler rot markiert</translation>
    </message>
    <message>
        <source>%1 mistakes marked in red</source>
        <translation>%1 Fehler rot markiert</translation>
    </message>
    <message>
        <source>1 letter wrong first: Show Mistakes marks it</source>
        <translation>Zuerst ist 1 Buchstabe falsch: Fehler zeigen markiert ihn</translation>
    </message>
    <message>
        <source>%1 letters wrong first: Show Mistakes marks them</source>
        <translation>Zuerst sind %1 Buchstaben falsch: Fehler zeigen markiert sie</translation>
    </message>
    <message>
        <source>Nothing left to find</source>
        <translation>Es gibt nichts mehr zu finden</translation>
    </message>
    <message>
        <source>No hint: this puzzle has several solutions, and any one counts</source>
        <translation>Kein Hinweis: Dieses Rätsel hat mehrere Lösungen, und jede zählt</translation>
    </message>
    <message>
        <source>Solved in %1 without a hint</source>
        <translation>Gelöst in %1 ohne Hinweis</translation>
    </message>
    <message>
        <source>Solved in %2 with 1 hint</source>
        <translation>Gelöst in %2 mit 1 Hinweis</translation>
    </message>
    <message>
        <source>Solved in %2 with %1 hints</source>
        <translation>Gelöst in %2 mit %1 Hinweisen</translation>
    </message>
    <message>
        <source>This puzzle has %1 solutions: any one counts</source>
        <translation>Dieses Rätsel hat %1 Lösungen: jede zählt</translation>
    </message>
    <message>
        <source>Best time at %1: %2</source>
        <translation>Bestzeit bei %1: %2</translation>
    </message>
</context>
<context>
    <name>text::PuzzleFile</name>
    <message>
        <source>&quot;%1&quot; holds no usable puzzle: %2</source>
        <translation>„%1“ enthält kein brauchbares Rätsel: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
</context>
<context>
    <name>window::IntroductionText</name>
    <message>
        <source>Four dice carry one letter on each of their six faces, and no letter 
appears twice, so 24 letters of the alphabet are used. Throwing the dice 
at random, you can spell each of these sixteen words: BITE, BREW, CLAY,
FLEW, HELM, JUMP, JURY, MUTE, NIGH, POST, QUIZ, RAGE, TILE, TREK, TROD
and ZERO. Which letters stand on each die?</source>
        <translation>Vier Würfel tragen auf jeder ihrer sechs Seiten einen Buchstaben, und kein
Buchstabe kommt zweimal vor, also werden 24 Buchstaben des Alphabets
gebraucht. Wirft man die Würfel aufs Geratewohl, lässt sich jedes dieser
sechzehn Wörter bilden: BITE, BREW, CLAY, FLEW, HELM, JUMP, JURY, MUTE,
NIGH, POST, QUIZ, RAGE, TILE, TREK, TROD und ZERO. Welche Buchstaben stehen
auf welchem Würfel?</translation>
    </message>
    <message>
        <source>The puzzle comes from a book of brain teasers. It looks innocent, yet it
resisted every attempt of ours for a long time and stayed unsolved on the 
shelf.</source>
        <translation>Das Rätsel stammt aus einem Buch mit Denksportaufgaben. Es sieht harmlos aus,
widerstand aber lange Zeit jedem unserer Versuche und blieb ungelöst im
Regal liegen.</translation>
    </message>
    <message>
        <source>The first idea: the four letters of a word are thrown at the same time, so 
no two of them can ever stand on the same die. Going through all the words
gives, for every letter, a list of the letters that are forbidden on its die.</source>
        <translation>Der erste Gedanke: Die vier Buchstaben eines Wortes werden zugleich geworfen,
also können nie zwei von ihnen auf demselben Würfel stehen. Geht man alle
Wörter durch, ergibt das für jeden Buchstaben eine Liste der Buchstaben, die
auf seinem Würfel verboten sind.</translation>
    </message>
    <message>
        <source>The rest of the method follows from that list. Every letter that is not 
forbidden is allowed on the same die, which gives a second list: the letters
allowed beside each letter. Step 1: choose a word; its four letters go on 
four different dice. Step 2: for each die, form every combination of five 
further letters from the allowed list of its letter; one of them per die is
the solution. Step 3: drop every combination that holds two letters which are
forbidden on one die. Step 4: one last pass picks one combination per die so
that the four together hold all 24 letters.</source>
        <translation>Der Rest des Verfahrens folgt aus dieser Liste. Jeder Buchstabe, der nicht
verboten ist, ist auf demselben Würfel erlaubt; das ergibt eine zweite Liste:
die Buchstaben, die neben jedem Buchstaben erlaubt sind. Schritt 1: Wählen
Sie ein Wort; seine vier Buchstaben kommen auf vier verschiedene Würfel.
Schritt 2: Für jeden Würfel wird jede Kombination aus fünf weiteren
Buchstaben der Erlaubt-Liste seines Buchstabens gebildet; je Würfel ist eine
davon die Lösung. Schritt 3: Jede Kombination, die zwei auf einem Würfel
verbotene Buchstaben enthält, wird gestrichen. Schritt 4: Ein letzter
Durchgang wählt je Würfel eine Kombination so, dass die vier zusammen alle
24 Buchstaben enthalten.</translation>
    </message>
    <message>
        <source>Thanks go to a fellow puzzler whose solving program, shared with us, grew
into this one.</source>
        <translation>Dank gilt einem Rätselfreund, dessen Lösungsprogramm, das er mit uns teilte,
zu diesem hier herangewachsen ist.</translation>
    </message>
</context>
<context>
    <name>window::SolverLines</name>
    <message>
        <source>Solution with sorted face letters</source>
        <translation>Lösung mit sortierten Seitenbuchstaben</translation>
    </message>
</context>
<context>
    <name>window::StepOutcome</name>
    <message>
        <source>Candidate sets for dice 1 to 4: %1, %2, %3 and %4</source>
        <translation>Kandidaten für die Würfel 1 bis 4: %1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>Sets left after cleaning for dice 1 to 4: %1, %2, %3 and %4</source>
        <translation>Nach dem Bereinigen übrig für die Würfel 1 bis 4: %1, %2, %3 und %4</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Keine Lösung gefunden</translation>
    </message>
    <message>
        <source>Solution for dice 1 to 4: %1</source>
        <translation>Lösung für die Würfel 1 bis 4: %1</translation>
    </message>
</context>
<context>
    <name>U_Quillor2::TForm1</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Pruned</source>
        <translation>Gekürzt</translation>
    </message>
    <message>
        <source>%1  %2 seconds</source>
        <translation>%1  %2 Sekunden</translation>
    </message>
    <message>
        <source>Quillor Version 2.0</source>
        <translation>Quillor Version 2.0</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillor developers   quillor.example</source>
        <translation>Copyright © 2026 Die Quillor-Entwickler   quillor.example</translation>
    </message>
    <message>
        <source>  Introduction  </source>
        <translation>  Einführung  </translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>  The Solver</source>
        <translation>  Der Löser</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Bereinigt</translation>
    </message>
    <message>
        <source>2. Make combinations of possible letters per die using ALLOWED list</source>
        <translation>2. Mögliche Buchstabenkombinationen je Würfel aus der ERLAUBT-Liste bilden</translation>
    </message>
    <message>
        <source>3. Delete not allowed combinations with NOT ALLOWED list</source>
        <translation>3. Unzulässige Kombinationen mit der NICHT-ERLAUBT-Liste löschen</translation>
    </message>
    <message>
        <source>NOT Allowed on same die as index letter</source>
        <translation>NICHT erlaubt neben dem Indexbuchstaben</translation>
    </message>
    <message>
        <source>ALLOWED on same die as index ketter</source>
        <translation>ERLAUBT neben dem Indexbuchstaben</translation>
    </message>
    <message>
        <source>1. Select a word for initial dice assignment (quickest listed first)</source>
        <translation>1. Ein Wort für die erste Würfelbelegung wählen (schnellste zuerst)</translation>
    </message>
    <message>
        <source>First letter= index, Following letters are NOT allowed on the same die</source>
        <translation>Erster Buchstabe = Index, die folgenden sind auf seinem Würfel NICHT erlaubt</translation>
    </message>
    <message>
        <source>First letter= index, Following letters are allowed on the same die</source>
        <translation>Erster Buchstabe = Index, die folgenden sind auf seinem Würfel erlaubt</translation>
    </message>
    <message>
        <source>Die 1 faces</source>
        <translation>Würfel 1</translation>
    </message>
    <message>
        <source>Die 3 faces</source>
        <translation>Würfel 3</translation>
    </message>
    <message>
        <source>Die 4 faces</source>
        <translation>Würfel 4</translation>
    </message>
    <message>
        <source>Die 2 faces</source>
        <translation>Würfel 2</translation>
    </message>
    <message>
        <source>4. Find the set of four die face letters covering all letters in the words </source>
        <translation>4. Die vier Würfelbelegungen finden, die alle Buchstaben der Wörter abdecken </translation>
    </message>
    <message>
        <source>Words to be cast</source>
        <translation>Zu werfende Wörter</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Solution </source>
        <translation>Lösung </translation>
    </message>
    <message>
        <source>Letters NOT allowed on the same die as the index letter</source>
        <translation>Buchstaben, die NICHT auf dem Würfel des Indexbuchstabens erlaubt sind</translation>
    </message>
    <message>
        <source>Letters allowed on the same die as the index letter</source>
        <translation>Buchstaben, die auf dem Würfel des Indexbuchstabens erlaubt sind</translation>
    </message>
    <message>
        <source>&amp;Find Solution</source>
        <translation>&amp;Lösung finden</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>&amp;Combinations</source>
        <translation>&amp;Kombinationen</translation>
    </message>
    <message>
        <source>C&amp;lean</source>
        <translation>&amp;Bereinigen</translation>
    </message>
    <message>
        <source>Starting word</source>
        <translation>Startwort</translation>
    </message>
    <message>
        <source>Generate combinations</source>
        <translation>Kombinationen bilden</translation>
    </message>
    <message>
        <source>Purge invalid combos</source>
        <translation>Ungültige streichen</translation>
    </message>
    <message>
        <source>Time to find solution</source>
        <translation>Zeit bis zur Lösung</translation>
    </message>
</context>
<context>
    <name>window::TPlayDie</name>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Die %1, face %2: %3</source>
        <translation>Würfel %1, Seite %2: %3</translation>
    </message>
</context>
<context>
    <name>window::TPlayGrid</name>
    <message>
        <source>Pencil marks: dice and letters</source>
        <translation>Notizen: Würfel und Buchstaben</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>%1 on die %2, marked not on it</source>
        <translation>%1 auf Würfel %2, als nicht darauf markiert</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 not on die %2</source>
        <translation>%1 nicht auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 open on die %2</source>
        <translation>%1 offen für Würfel %2</translation>
    </message>
    <message>
        <source>%1, a mistake</source>
        <translation>%1, ein Fehler</translation>
    </message>
</context>
<context>
    <name>window::TPlayPage</name>
    <message>
        <source>  Play</source>
        <translation>  Spielen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Hide C&amp;lock</source>
        <translation>&amp;Uhr ausblenden</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Wörter</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Widersprüche</translation>
    </message>
    <message>
        <source>Pencil &amp;marks (×: not on this die)</source>
        <translation>&amp;Notizen (×: nicht auf diesem Würfel)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Show M&amp;istakes</source>
        <translation>&amp;Fehler zeigen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Mark &amp;Partners</source>
        <translation>P&amp;artner markieren</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wiederh&amp;erstellen</translation>
    </message>
    <message>
        <source>R&amp;estart</source>
        <translation>Neu &amp;beginnen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Zeit %1</translation>
    </message>
    <message>
        <source>%1 is not a letter of this puzzle</source>
        <translation>%1 ist kein Buchstabe dieses Rätsels</translation>
    </message>
    <message>
        <source>No letter selected</source>
        <translation>Kein Buchstabe gewählt</translation>
    </message>
    <message>
        <source>%1 selected: type 1 to 4 or click a die to put it there, 0 to take it off</source>
        <translation>%1 gewählt: 1 bis 4 tippen oder einen Würfel anklicken legt ihn dorthin, 0 nimmt ihn herunter</translation>
    </message>
    <message>
        <source>Die %1 holds six letters already: take one off before %2 can go on it</source>
        <translation>Würfel %1 trägt schon sechs Buchstaben: erst einen herunternehmen, dann kann %2 darauf</translation>
    </message>
    <message>
        <source>%1 is on die %2 already</source>
        <translation>%1 liegt schon auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 auf Würfel %2</translation>
    </message>
    <message>
        <source>%1 is on no die</source>
        <translation>%1 liegt auf keinem Würfel</translation>
    </message>
    <message>
        <source>%1 taken off die %2</source>
        <translation>%1 von Würfel %2 genommen</translation>
    </message>
    <message>
        <source>%1 marked not on die %2</source>
        <translation>%1 als nicht auf Würfel %2 markiert</translation>
    </message>
    <message>
        <source>%1 open on die %2 again</source>
        <translation>%1 wieder offen für Würfel %2</translation>
    </message>
    <message>
        <source>Nothing new to mark</source>
        <translation>Nichts Neues zu markieren</translation>
    </message>
    <message>
        <source>1 mark made from the partners of the placed letters</source>
        <translation>1 Markierung aus den Partnern der gelegten Buchstaben</translation>
    </message>
    <message>
        <source>%1 marks made from the partners of the placed letters</source>
        <translation>%1 Markierungen aus den Partnern der gelegten Buchstaben</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Started again</source>
        <translation>Neu begonnen</translation>
    </message>
    <message>
        <source>Show C&amp;lock</source>
        <translation>&amp;Uhr zeigen</translation>
    </message>
</context>
<context>
    <name>window::TPlayTray</name>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>%1, not placed</source>
        <translation>%1, nicht gelegt</translation>
    </message>
    <message>
        <source>%1, on die %2</source>
        <translation>%1, auf Würfel %2</translation>
    </message>
</context>
<context>
    <name>window::TPuzzlePage</name>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Exactly one solution</source>
        <translation>Genau eine Lösung</translation>
    </message>
    <message numerus="yes">
        <source>%Ln solutions</source>
        <translation>
            <numerusform>%Ln Lösung</numerusform>
            <numerusform>%Ln Lösungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 solutions</source>
        <translation>%1 Lösungen</translation>
    </message>
    <message>
        <source>Quillor puzzles (*.quillor);;Text files (*.txt);;All files (*)</source>
        <translation>Quillor-Rätsel (*.quillor);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>  Your Puzzle</source>
        <translation>  Ihr Rätsel</translation>
    </message>
    <message>
        <source>Puzzle &amp;words</source>
        <translation>Rätsel&amp;wörter</translation>
    </message>
    <message>
        <source>Words of up to four different letters A to Z, together using 24 letters, or with a line &quot;without: Q X&quot; naming the two on no die. Separate them by blanks, commas, semicolons or line breaks; # starts a comment.</source>
        <translation>Wörter aus bis zu vier verschiedenen Buchstaben A bis Z, zusammen mit 24 Buchstaben, oder mit einer Zeile „without: Q X“, die die zwei Buchstaben auf keinem Würfel nennt. Trennen Sie sie durch Leerzeichen, Kommas, Semikolons oder Zeilenumbrüche; # beginnt einen Kommentar.</translation>
    </message>
    <message>
        <source>Puzzle words</source>
        <translation>Rätselwörter</translation>
    </message>
    <message>
        <source>&amp;Use These Words</source>
        <translation>Diese Wörter &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;Built-in Words</source>
        <translation>&amp;Eingebaute Wörter</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Cou&amp;nt Solutions</source>
        <translation>Lösungen &amp;zählen</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Rätsel öffnen</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Rätsel speichern</translation>
    </message>
    <message>
        <source>puzzle.quillor</source>
        <translation>rätsel.quillor</translation>
    </message>
    <message>
        <source>The puzzle words have changes that are not saved. Save them first?</source>
        <translation>Die Rätselwörter haben ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is saved, but it is not yet a usable puzzle: %2</source>
        <translation>„%1“ ist gespeichert, enthält aber noch kein brauchbares Rätsel: %2</translation>
    </message>
    <message>
        <source>Making a puzzle of level %1...</source>
        <translation>Ein Rätsel der Stufe %1 wird erstellt...</translation>
    </message>
    <message>
        <source>Looking for words that leave one solution...</source>
        <translation>Wörter für genau eine Lösung werden gesucht...</translation>
    </message>
    <message>
        <source>Make a puzzle</source>
        <translation>Rätsel erstellen</translation>
    </message>
    <message>
        <source>Le&amp;vel</source>
        <translation>St&amp;ufe</translation>
    </message>
    <message>
        <source>Wo&amp;rd source</source>
        <translation>W&amp;ortquelle</translation>
    </message>
    <message>
        <source>See&amp;d</source>
        <translation>Sta&amp;rtwert</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>Empty for a new random seed; the same seed, source and level make the same puzzle.</source>
        <translation>Leer für einen neuen zufälligen Startwert; derselbe Startwert, dieselbe Quelle und dieselbe Stufe ergeben dasselbe Rätsel.</translation>
    </message>
    <message>
        <source>&amp;Make Puzzle</source>
        <translation>Rätsel &amp;machen</translation>
    </message>
    <message>
        <source>Ma&amp;ke Unique</source>
        <translation>Eindeu&amp;tig machen</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>No dictionary installed (package wamerican)</source>
        <translation>Kein Wörterbuch installiert (Paket wamerican)</translation>
    </message>
    <message>
        <source>Words in the box</source>
        <translation>Wörter im Feld</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Die Wortliste %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to %1.</source>
        <translation>Der Startwert ist eine ganze Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>Too few words to make a puzzle: %1 words of four different letters with a vowel, using %2 letters; a puzzle needs at least six words and 24 letters.</source>
        <translation>Zu wenige Wörter für ein Rätsel: %1 Wörter aus vier verschiedenen Buchstaben mit einem Vokal, mit %2 Buchstaben; ein Rätsel braucht mindestens sechs Wörter und 24 Buchstaben.</translation>
    </message>
    <message>
        <source>No puzzle found: the words fit no dice that leave exactly one solution.</source>
        <translation>Kein Rätsel gefunden: Die Wörter passen auf keine Würfel, die genau eine Lösung lassen.</translation>
    </message>
    <message>
        <source>No puzzle of level %1 found from these words with seed %2; try another level or seed.</source>
        <translation>Kein Rätsel der Stufe %1 aus diesen Wörtern mit Startwert %2 gefunden; versuchen Sie eine andere Stufe oder einen anderen Startwert.</translation>
    </message>
    <message>
        <source>Letters that can stand on more than one die: %1.</source>
        <translation>Buchstaben, die auf mehr als einem Würfel stehen können: %1.</translation>
    </message>
    <message>
        <source>Added: %1.</source>
        <translation>Hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution already.</source>
        <translation>Dieses Rätsel hat schon genau eine Lösung.</translation>
    </message>
    <message>
        <source>No solution: %1.</source>
        <translation>Keine Lösung: %1.</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>Keine Lösung.</translation>
    </message>
    <message>
        <source>No words of this source found that leave exactly one solution.</source>
        <translation>Keine Wörter dieser Quelle gefunden, die genau eine Lösung lassen.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>puzzle.pdf</source>
        <translation>rätsel.pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed on disk since it was opened or saved here. Overwrite it with the words in the box?</source>
        <translation>„%1“ wurde auf dem Datenträger geändert, seit es hier geöffnet oder gespeichert wurde. Mit den Wörtern im Feld überschreiben?</translation>
    </message>
    <message>
        <source>American English</source>
        <translation>Amerikanisches Englisch</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>Britisches Englisch</translation>
    </message>
    <message>
        <source>Canadian English</source>
        <translation>Kanadisches Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>German (old spelling)</source>
        <translation>Deutsch (alte Rechtschreibung)</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Schweizerdeutsch</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>huge</source>
        <translation>sehr groß</translation>
    </message>
    <message>
        <source>insane</source>
        <translation>riesig</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Common words onl&amp;y</source>
        <translation>Nur &amp;gebräuchliche Wörter</translation>
    </message>
    <message>
        <source>Letters by el&amp;imination</source>
        <translation>Bu&amp;chstaben durch Ausschluss</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>einer</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>How many of the dice&apos;s letters the words leave out: they go on the faces left, and the puzzle names the two letters on no die.</source>
        <translation>Wie viele Buchstaben der Würfel in keinem Wort stehen: Sie kommen auf die übrigen Seiten, und das Rätsel nennt die zwei Buchstaben auf keinem Würfel.</translation>
    </message>
    <message>
        <source>Only words that the small list of this language, %1, also has: no rare words.</source>
        <translation>Nur Wörter, die auch die kleine Liste dieser Sprache, %1, enthält: keine seltenen Wörter.</translation>
    </message>
    <message>
        <source>The words in the box are taken as they are typed.</source>
        <translation>Die Wörter im Feld werden so genommen, wie sie eingegeben sind.</translation>
    </message>
    <message>
        <source>Needs the list of common words of this language: install the package %1.</source>
        <translation>Braucht die Liste gebräuchlicher Wörter dieser Sprache: Installieren Sie das Paket %1.</translation>
    </message>
    <message>
        <source>No list of common words is known for this language.</source>
        <translation>Für diese Sprache ist keine Liste gebräuchlicher Wörter bekannt.</translation>
    </message>
    <message>
        <source>Make Booklet</source>
        <translation>Rätselheft erstellen</translation>
    </message>
    <message>
        <source>&amp;Dice to cut out and fold, a page for each puzzle</source>
        <translation>&amp;Würfel zum Ausschneiden und Falten, eine Seite je Rätsel</translation>
    </message>
    <message>
        <source>&amp;Puzzles, each from the next seed</source>
        <translation>&amp;Rätsel, jedes vom nächsten Startwert</translation>
    </message>
    <message>
        <source>Make Pu&amp;zzle Booklet...</source>
        <translation>Rätselheft schre&amp;iben...</translation>
    </message>
    <message>
        <source>booklet.pdf</source>
        <translation>raetselheft.pdf</translation>
    </message>
    <message>
        <source>Making a booklet of %1 puzzles of level %2...</source>
        <translation>Ein Rätselheft mit %1 Rätseln der Stufe %2 wird erstellt...</translation>
    </message>
</context>
<context>
    <name>window::TDiceView</name>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>The die that shows each letter of each word</source>
        <translation>Der Würfel, der jeden Buchstaben jedes Wortes zeigt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>by elimination</source>
        <translation>durch Ausschluss</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 auf Würfel %2</translation>
    </message>
</context>
<context>
    <name>window::TDieNet</name>
    <message>
        <source>%1; just placed: %2</source>
        <translation>%1; eben gesetzt: %2</translation>
    </message>
</context>
<context>
    <name>window::TStepByStepPage</name>
    <message>
        <source>  Step by Step</source>
        <translation>  Schritt für Schritt</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Ne&amp;xt Hint</source>
        <translation>Nächster &amp;Hinweis</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>S&amp;tart Over</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>Dice open to each letter</source>
        <translation>Die Würfel, die jedem Buchstaben offenstehen</translation>
    </message>
    <message>
        <source>on this die</source>
        <translation>auf diesem Würfel</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>not on this die</source>
        <translation>nicht auf diesem Würfel</translation>
    </message>
    <message>
        <source>Several solutions, so no level</source>
        <translation>Mehrere Lösungen, daher keine Stufe</translation>
    </message>
    <message>
        <source>No solution, so no level</source>
        <translation>Keine Lösung, daher keine Stufe</translation>
    </message>
    <message>
        <source>Words and the dice of their letters</source>
        <translation>Die Wörter und die Würfel ihrer Buchstaben</translation>
    </message>
    <message>
        <source>%1 not placed yet</source>
        <translation>%1 noch nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 on die %2</source>
        <translation>%1 auf Würfel %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1; just placed: %2</source>
        <translation>%1; eben gesetzt: %2</translation>
    </message>
    <message>
        <source>%1, just now</source>
        <translation>%1, eben erst</translation>
    </message>
    <message>
        <source>No step shown: every die is open to every letter</source>
        <translation>Kein Schritt gezeigt: jeder Würfel steht jedem Buchstaben offen</translation>
    </message>
    <message>
        <source>Changed by the last step, %1</source>
        <translation>Vom letzten Schritt geändert, %1</translation>
    </message>
    <message>
        <source>%1 on this die</source>
        <translation>%1 auf diesem Würfel</translation>
    </message>
    <message>
        <source>%1 may still go on this die</source>
        <translation>%1 kann noch auf diesen Würfel</translation>
    </message>
    <message>
        <source>blank: not on this die</source>
        <translation>leer: nicht auf diesem Würfel</translation>
    </message>
    <message>
        <source>%1 changed by the last step</source>
        <translation>%1 vom letzten Schritt geändert</translation>
    </message>
    <message>
        <source>&lt;i&gt;italic&lt;/i&gt; letters are in no word: they go on the faces the words leave</source>
        <translation>&lt;i&gt;kursive&lt;/i&gt; Buchstaben stehen in keinem Wort: sie kommen auf die Seiten, die die Wörter frei lassen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>filled circle: on this die</source>
        <translation>gefüllter Kreis: auf diesem Würfel</translation>
    </message>
    <message>
        <source>empty circle: may still go on this die</source>
        <translation>leerer Kreis: kann noch auf diesen Würfel</translation>
    </message>
    <message>
        <source>bold on a tint: changed by the last step</source>
        <translation>fett auf Tönung: vom letzten Schritt geändert</translation>
    </message>
    <message>
        <source>italic letters: in no word</source>
        <translation>kursive Buchstaben: in keinem Wort</translation>
    </message>
</context>
<context>
    <name>solver::Levels</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
</context>
<context>
    <name>widgets::BusyTask</name>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>widgets::TApplication</name>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
</context>
</TS>
