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
        <source>there is no permission to write in the folder %1</source>
        <translation>es fehlt die Berechtigung, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <source>the password file is not in a known form</source>
        <translation>die Passwortdatei hat keine bekannte Form</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>das Passwort ist leer</translation>
    </message>
    <message>
        <source>The Hall Of Fame was saved to
%1
but the disk did not confirm it (%2).

Should the computer stop before the disk has caught up, the latest change may be lost.</source>
        <translation>Die Ruhmeshalle wurde gespeichert in
%1
aber der Datenträger hat es nicht bestätigt (%2).

Hält der Computer an, bevor der Datenträger nachgekommen ist, kann die letzte Änderung verloren gehen.</translation>
    </message>
    <message>
        <source>it does not read as a Hall Of Fame table, and it cannot be kept aside now: %1</source>
        <translation>sie lässt sich nicht als Tabelle der Ruhmeshalle lesen und kann gerade nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>sie ist ein symbolischer Link, keine Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Kontingent auf dem Datenträger ist aufgebraucht</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file would be larger than Tallyhop may write</source>
        <translation>die Datei würde größer, als Tallyhop schreiben darf</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <source>the folder %1, where Tallyhop writes new files before they take the place of the old ones, cannot be used because %2; remove it, and Tallyhop makes a new one</source>
        <translation>der Ordner %1, in den Tallyhop neue Dateien schreibt, bevor sie den Platz der alten einnehmen, kann nicht benutzt werden, denn %2; entferne ihn, dann legt Tallyhop einen neuen an</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, not a file: Tallyhop follows no links in its data folder, so put the file itself in its place</source>
        <translation>sie ist ein symbolischer Link auf %1, keine Datei: Tallyhop folgt in seinem Datenordner keinen Links, also lege die Datei selbst an ihre Stelle</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>sie hat sich beim Lesen verändert</translation>
    </message>
    <message>
        <source>no free name for a new file in the folder %1</source>
        <translation>es gibt keinen freien Namen für eine neue Datei im Ordner %1</translation>
    </message>
    <message>
        <source>the disk did not confirm the new file (%1)</source>
        <translation>der Datenträger hat die neue Datei nicht bestätigt (%1)</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one (%1)</source>
        <translation>die neue Datei konnte nicht an die Stelle der alten treten (%1)</translation>
    </message>
    <message>
        <source>the disk did not confirm the change of the folder %1 (%2)</source>
        <translation>der Datenträger hat die Änderung des Ordners %1 nicht bestätigt (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used because %2; remove it, and Tallyhop makes a new one</source>
        <translation>ihre Sperrdatei %1 kann nicht benutzt werden, denn %2; entferne sie, dann legt Tallyhop eine neue an</translation>
    </message>
    <message>
        <source>it belongs to another user and may not be opened</source>
        <translation>sie gehört einem anderen Benutzer und darf nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the disk of the folder %1 cannot lock files (%2), so Tallyhop cannot be sure that no other window writes at the same time; keep the data folder on a local disk</source>
        <translation>der Datenträger des Ordners %1 kann keine Dateien sperren (%2), also kann Tallyhop nicht sicher sein, dass kein anderes Fenster gleichzeitig schreibt; lege den Datenordner auf einen lokalen Datenträger</translation>
    </message>
    <message>
        <source>Tallyhop on the computer %1 has been using its lock file %2 for more than %3 seconds</source>
        <translation>Tallyhop auf dem Computer %1 benutzt ihre Sperrdatei %2 seit mehr als %3 Sekunden</translation>
    </message>
    <message>
        <source>another Tallyhop window has been using its lock file %1 for more than %2 seconds</source>
        <translation>ein anderes Tallyhop-Fenster benutzt ihre Sperrdatei %1 seit mehr als %2 Sekunden</translation>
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
