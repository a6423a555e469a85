<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values for N, R, and selected type exceed max values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>U_Quillor2::IntroductionText</name>
    <message>
        <source>Four dice carry one letter on each of their six faces, and no letter 
appears twice, so 24 letters of the alphabet are used. Throwing the dice 
at random, you can spell each of these sixteen words: BITE, BREW, CLAY,
FLEW, HELM, JUMP, JURY, MUTE, NIGH, POST, QUIZ, RAGE, TILE, TREK, TROD
and ZERO. Which letters stand on each die?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle comes from a book of brain teasers. It looks innocent, yet it
resisted every attempt of ours for a long time and stayed unsolved on the 
shelf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first idea: the four letters of a word are thrown at the same time, so 
no two of them can ever stand on the same die. Going through all the words
gives, for every letter, a list of the letters that are forbidden on its die.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks go to a fellow puzzler whose solving program, shared with us, grew
into this one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>U_Quillor2::SolverSteps</name>
    <message>
        <source>Solution with sorted face letters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>U_Quillor2::StepOutcome</name>
    <message>
        <source>Candidate sets for dice 1 to 4: %1, %2, %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets left after cleaning for dice 1 to 4: %1, %2, %3 and %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution for dice 1 to 4: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>U_Quillor2::TForm1</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pruned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillor Version 2.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quillor developers   quillor.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Introduction  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  The Solver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Make combinations of possible letters per die using ALLOWED list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Delete not allowed combinations with NOT ALLOWED list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT Allowed on same die as index letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALLOWED on same die as index ketter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Select a word for initial dice assignment (quickest listed first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First letter= index, Following letters are NOT allowed on the same die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First letter= index, Following letters are allowed on the same die</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 1 faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 3 faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 4 faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die 2 faces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Find the set of four die face letters covering all letters in the words </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to be cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters NOT allowed on the same die as the index letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters allowed on the same die as the index letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purge invalid combos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to find solution</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
