<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>famery::HOF</name>
    <message>
        <source>The Hall Of Fame file
%1
cannot be used (%2).

It has been left exactly as it is. New records are kept while Tallyhop runs, and saved as soon as the file can be used again.</source>
        <translation>Die Datei der Ruhmeshalle
%1
kann nicht benutzt werden (%2).

Sie bleibt genau so, wie sie ist. Neue Einträge werden behalten, solange Tallyhop läuft, und gespeichert, sobald die Datei wieder benutzt werden kann.</translation>
    </message>
    <message>
        <source>The Hall Of Fame file was damaged, so it has been kept aside as
%1

The Hall Of Fame starts empty.</source>
        <translation>Die Datei der Ruhmeshalle war beschädigt und wurde deshalb beiseitegelegt als
%1

Die Ruhmeshalle beginnt leer.</translation>
    </message>
    <message>
        <source>The Hall Of Fame could not be saved to
%1
(%2).

The file has been left as it was, so nothing saved before is lost. The latest change is kept in memory while Tallyhop runs, and saved with the next change or when Tallyhop closes.</source>
        <translation>Die Ruhmeshalle konnte nicht gespeichert werden in
%1
(%2).

Die Datei ist unverändert geblieben, also geht nichts verloren, was vorher gespeichert wurde. Die letzte Änderung bleibt im Speicher, solange Tallyhop läuft, und wird mit der nächsten Änderung oder beim Beenden von Tallyhop gespeichert.</translation>
    </message>
    <message>
        <source>The Hall Of Fame could not be saved to
%1
(%2).

The file has been left as it was, so nothing saved before is lost, but the changes made since the last successful save could not be kept.</source>
        <translation>Die Ruhmeshalle konnte nicht gespeichert werden in
%1
(%2).

Die Datei ist unverändert geblieben, also geht nichts verloren, was vorher gespeichert wurde, aber die Änderungen seit dem letzten erfolgreichen Speichern konnten nicht behalten werden.</translation>
    </message>
    <message>
        <source>Congratulations, your score is in the Hall Of Fame!

Would you like to play again?</source>
        <translation>Glückwunsch, dein Ergebnis steht jetzt in der Ruhmeshalle!

Möchtest du noch einmal spielen?</translation>
    </message>
    <message>
        <source>The password could not be saved to
%1
(%2).</source>
        <translation>Das Passwort konnte nicht gespeichert werden in
%1
(%2).</translation>
    </message>
    <message>
        <source>The Hall Of Fame password file
%1
cannot be used (%2).

To choose a new password, delete that file and choose Delete again.</source>
        <translation>Die Passwortdatei der Ruhmeshalle
%1
kann nicht benutzt werden (%2).

Um ein neues Passwort zu wählen, lösche diese Datei und wähle noch einmal „Löschen“.</translation>
    </message>
    <message>
        <source>it does not read as a Hall Of Fame table and is in use elsewhere</source>
        <translation>sie lässt sich nicht als Tabelle der Ruhmeshalle lesen und wird anderswo benutzt</translation>
    </message>
    <message>
        <source>no free name to keep the damaged file under</source>
        <translation>es gibt keinen freien Namen, unter dem die beschädigte Datei aufbewahrt werden kann</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>sie ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>sie ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>sie ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>sie ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a file stands where its folder %1 should be</source>
        <translation>wo ihr Ordner %1 sein sollte, steht eine Datei</translation>
    </message>
    <message>
        <source>the disk took only part of the file</source>
        <translation>der Datenträger hat nur einen Teil der Datei aufgenommen</translation>
    </message>
    <message>
        <source>another Tallyhop window has been using it for more than %1 seconds</source>
        <translation>ein anderes Tallyhop-Fenster benutzt sie seit mehr als %1 Sekunden</translation>
    </message>
    <message>
        <source>there is no permission to write in the folder %1</source>
        <translation>es fehlt die Berechtigung, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to; the disk may be full</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden; vielleicht ist der Datenträger voll</translation>
    </message>
    <message>
        <source>the password file is not in a known form</source>
        <translation>die Passwortdatei hat keine bekannte Form</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>das Passwort ist leer</translation>
    </message>
</context>
<context>
    <name>famery::detail::ChoosePasswordDialog</name>
    <message>
        <source>No password guards the Hall Of Fame yet. Choose one now.
Nothing is deleted this time: choose Delete again and
enter this password to delete the records.</source>
        <translation>Noch schützt kein Passwort die Ruhmeshalle. Wähle jetzt eines.
Diesmal wird nichts gelöscht: Wähle noch einmal „Löschen“
und gib dieses Passwort ein, um die Einträge zu löschen.</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Passwort:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Wiederholen:</translation>
    </message>
    <message>
        <source>Type the password, then type it again below.</source>
        <translation>Gib das Passwort ein und darunter noch einmal.</translation>
    </message>
    <message>
        <source>Type the same password again.</source>
        <translation>Gib dasselbe Passwort noch einmal ein.</translation>
    </message>
    <message>
        <source>The two entries match.</source>
        <translation>Die beiden Eingaben stimmen überein.</translation>
    </message>
    <message>
        <source>The two entries do not match.</source>
        <translation>Die beiden Eingaben stimmen nicht überein.</translation>
    </message>
</context>
<context>
    <name>famery::detail::PasswordDialog</name>
    <message>
        <source>Enter the password to delete the Hall Of Fame records:</source>
        <translation>Gib das Passwort ein, um die Einträge der Ruhmeshalle zu löschen:</translation>
    </message>
</context>
<context>
    <name>famery::detail::RecordsDialog</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>The Hall Of Fame is empty.</source>
        <translation>Die Ruhmeshalle ist leer.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
</TS>
