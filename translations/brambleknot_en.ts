<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Graue Hindernisse ziehen zwischen den grauen Wänden umher. Dein Quadrat erscheint, sobald das Spiel beginnt.</source>
        <translation>Gray obstacles move about between the gray walls. Your square appears as soon as the game begins.</translation>
    </message>
    <message>
        <source>%1: dein grünes Quadrat und die grauen Hindernisse zwischen den grauen Wänden.</source>
        <translation>%1: your green square and the gray obstacles between the gray walls.</translation>
    </message>
    <message>
        <source>%1: Zusammenstoß, dein Quadrat ist rot. Score: %2.</source>
        <translation>%1: crash, your square is red. Score: %2.</translation>
    </message>
    <message>
        <source>Zusammenstoß! Score: %1</source>
        <translation>Crash! Score: %1</translation>
    </message>
    <message>
        <source>Song: %1</source>
        <translation>Song: %1</translation>
    </message>
    <message>
        <source>Loop an</source>
        <translation>Loop on</translation>
    </message>
    <message>
        <source>Loop aus</source>
        <translation>Loop off</translation>
    </message>
    <message>
        <source>Pause: das Spielfeld ist verdeckt. Weiter mit P.</source>
        <translation>Paused: the playfield is hidden. Press P to go on.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Resumed</translation>
    </message>
</context>
<context>
    <name>AudioDevice</name>
    <message>
        <source>Die Tonausgabe kann nicht geöffnet werden: %1</source>
        <translation>The sound output cannot be opened: %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Stufe 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Stufe 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Stufe 4</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>Stufe 5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Stufe 6</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>Stufe 7</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>Stufe 1</source>
        <translation>Level 1</translation>
    </message>
</context>
<context>
    <name>HighscoreFile</name>
    <message>
        <source>Datei %1 kann nicht geöffnet werden. %2</source>
        <translation>File %1 cannot be opened. %2</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht erstellt werden. %2</source>
        <translation>File &quot;%1&quot; cannot be created. %2</translation>
    </message>
    <message>
        <source>Stream-Schreibfehler</source>
        <translation>Stream write error</translation>
    </message>
    <message>
        <source>Sperrdatei %1: %2</source>
        <translation>Lock file %1: %2</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; wird gerade von einem anderen Programm gespeichert. Dein Eintrag bleibt in der Tabelle und wird gespeichert, sobald die Datei frei ist</source>
        <translation>Another program is saving to the file &quot;%1&quot; right now. Your entry stays in the table and is saved as soon as the file is free</translation>
    </message>
</context>
<context>
    <name>Jukebox</name>
    <message>
        <source>Song wählen</source>
        <translation>Choose a song</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <source>Pause — weiter mit P</source>
        <translation>Paused — press P to go on</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Ton aus</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Ton an</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>Musik: %1 %</source>
        <translation>Music: %1 %</translation>
    </message>
    <message>
        <source>Geräusche: %1 %</source>
        <translation>Sounds: %1 %</translation>
    </message>
    <message>
        <source>%1 (Ton aus)</source>
        <translation>%1 (sound off)</translation>
    </message>
    <message>
        <source>Lautstärke: F5 und F6 die Musik, F7 und F8 die Geräusche, F9 Ton aus und an</source>
        <translation>Volume: F5 and F6 the music, F7 and F8 the sounds, F9 sound off and on</translation>
    </message>
    <message>
        <source>Vollbild: F11 oder Alt+Eingabe</source>
        <translation>Fullscreen: F11 or Alt+Enter</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Die Tonausgabe kann nicht geladen werden: %1</source>
        <translation>The sound output cannot be loaded: %1</translation>
    </message>
</context>
<context>
    <name>QtTimeSource</name>
    <message>
        <source>Nicht genügend Timer verfügbar</source>
        <translation>Not enough timers available</translation>
    </message>
</context>
<context>
    <name>SdlMediaPlayer</name>
    <message>
        <source>Kein MCI-Gerät geöffnet</source>
        <translation>No MCI device open</translation>
    </message>
    <message>
        <source>Unbekannter Fehler-Code</source>
        <translation>Unknown error code</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden</source>
        <translation>The file “%1” was not found</translation>
    </message>
    <message>
        <source>Keine Berechtigung, die Datei „%1“ zu lesen</source>
        <translation>No permission to read the file “%1”</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine abspielbare Audiodatei</source>
        <translation>The file “%1” is not a playable audio file</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist keine reguläre Datei und kann nicht gelesen werden</source>
        <translation>The file “%1” is not a regular file and cannot be read</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist für ein Geräusch zu lang (mehr als zwei Minuten)</source>
        <translation>The file “%1” is too long for a sound (more than two minutes)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Die Einstellungen in %1 sind nicht lesbar; das Spiel beginnt wie beim ersten Mal.</source>
        <translation>The settings in %1 cannot be read; the game starts as on its first run.</translation>
    </message>
    <message>
        <source>In %1 stehen fremde Werte; an ihrer Stelle gelten die üblichen.</source>
        <translation>%1 holds values of another kind; the usual ones are used instead.</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht in %1 gespeichert werden.</source>
        <translation>The settings cannot be saved in %1.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Zugriff verweigert</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>Vorgang nicht erlaubt</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Ist ein Ordner</source>
        <translation>Is a folder</translation>
    </message>
    <message>
        <source>Kein Platz mehr auf dem Datenträger</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>Speicherkontingent erschöpft</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Datei zu groß</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Schreibgeschütztes Dateisystem</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Zu viele Verknüpfungen</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>Zu viele Ebenen symbolischer Verknüpfungen</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Dateiname zu lang</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Gerät oder Datei belegt</source>
        <translation>Device or file busy</translation>
    </message>
    <message>
        <source>Datei wird gerade ausgeführt</source>
        <translation>File is being run</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler</source>
        <translation>Input or output error</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien im System</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Veraltete Dateiverbindung im Netzwerk</source>
        <translation>Stale network file handle</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>System error %1 (%2)</translation>
    </message>
    <message>
        <source>Keine reguläre Datei</source>
        <translation>Not a regular file</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Mehr Spass</source>
        <translation>More Fun</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>STARTE DEN SPASS</source>
        <translation>START THE FUN</translation>
    </message>
    <message>
        <source>Musik Pause</source>
        <translation>Pause Music</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Highscores</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>vorheriger Song</source>
        <translation>previous song</translation>
    </message>
    <message>
        <source>nächster Song</source>
        <translation>next song</translation>
    </message>
    <message>
        <source>Hilfe zur Musik</source>
        <translation>Help on the music</translation>
    </message>
    <message>
        <source>Hilfe zum Spiel</source>
        <translation>Help on the game</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Mit A bzw D kannst du das Lied wählen.</source>
        <translation>Choose the song with A or D.</translation>
    </message>
    <message>
        <source>Mit W Pausierst du die Musik.</source>
        <translation>W pauses the music.</translation>
    </message>
    <message>
        <source>Mit S Betätigst du den Loop.</source>
        <translation>S switches the loop.</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten bewegst du dich.</source>
        <translation>Move with the arrow keys.</translation>
    </message>
    <message>
        <source>Ziel ist es, den Hindernissen auszuweichen und solange wie möglich zu überleben.</source>
        <translation>The aim is to dodge the obstacles and to survive as long as you can.</translation>
    </message>
    <message>
        <source>Der Score sind die überlebten Sekunden.</source>
        <translation>Your score is the seconds you survived.</translation>
    </message>
    <message>
        <source>Viel Spass!</source>
        <translation>Have fun!</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Highscore?</source>
        <translation>High score?</translation>
    </message>
    <message>
        <source>Der Score = Die überlebten Sekunden</source>
        <translation>Score = the seconds you survived</translation>
    </message>
    <message>
        <source>Du Hast einen Score von:</source>
        <translation>Your score is:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WaitingScoreBox</name>
    <message>
        <source>Dein Eintrag kann noch nicht gespeichert werden: Die Datei &quot;%1&quot; wird gerade von einem anderen Programm gespeichert. Das Spiel wartet und endet, sobald dein Eintrag gespeichert ist.</source>
        <translation>Your entry cannot be saved yet: another program is saving to the file &quot;%1&quot; right now. The game waits and ends as soon as your entry is saved.</translation>
    </message>
    <message>
        <source>Weiterspielen</source>
        <translation>Keep playing</translation>
    </message>
    <message>
        <source>Ohne Eintrag beenden</source>
        <translation>Quit without the entry</translation>
    </message>
</context>
</TS>
