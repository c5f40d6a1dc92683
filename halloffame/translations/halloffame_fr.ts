<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>famery::HOF</name>
    <message>
        <source>The Hall Of Fame file
%1
cannot be used (%2).

It has been left exactly as it is. New records are kept while Tallyhop runs, and saved as soon as the file can be used again.</source>
        <translation>Le fichier du tableau d’honneur
%1
ne peut pas être utilisé (%2).

Il est laissé tel quel. Les nouveaux résultats sont conservés tant que Tallyhop est ouvert, et enregistrés dès que le fichier peut de nouveau être utilisé.</translation>
    </message>
    <message>
        <source>The Hall Of Fame file was damaged, so it has been kept aside as
%1

The Hall Of Fame starts empty.</source>
        <translation>Le fichier du tableau d’honneur était endommagé&#xa0;; il a donc été mis de côté sous le nom
%1

Le tableau d’honneur repart à vide.</translation>
    </message>
    <message>
        <source>The Hall Of Fame could not be saved to
%1
(%2).

The file has been left as it was, so nothing saved before is lost. The latest change is kept in memory while Tallyhop runs, and saved with the next change or when Tallyhop closes.</source>
        <translation>Le tableau d’honneur n’a pas pu être enregistré dans
%1
(%2).

Le fichier est resté tel qu’il était&#xa0;: rien de ce qui a été enregistré avant n’est perdu. La dernière modification est gardée en mémoire tant que Tallyhop est ouvert, et enregistrée avec la prochaine modification ou à la fermeture de Tallyhop.</translation>
    </message>
    <message>
        <source>The Hall Of Fame could not be saved to
%1
(%2).

The file has been left as it was, so nothing saved before is lost, but the changes made since the last successful save could not be kept.</source>
        <translation>Le tableau d’honneur n’a pas pu être enregistré dans
%1
(%2).

Le fichier est resté tel qu’il était&#xa0;: rien de ce qui a été enregistré avant n’est perdu, mais les modifications faites depuis le dernier enregistrement réussi n’ont pas pu être conservées.</translation>
    </message>
    <message>
        <source>Congratulations, your score is in the Hall Of Fame!

Would you like to play again?</source>
        <translation>Félicitations, ton score est au tableau d’honneur&#xa0;!

Veux-tu rejouer&#xa0;?</translation>
    </message>
    <message>
        <source>The password could not be saved to
%1
(%2).</source>
        <translation>Le mot de passe n’a pas pu être enregistré dans
%1
(%2).</translation>
    </message>
    <message>
        <source>The Hall Of Fame password file
%1
cannot be used (%2).

To choose a new password, delete that file and choose Delete again.</source>
        <translation>Le fichier du mot de passe du tableau d’honneur
%1
ne peut pas être utilisé (%2).

Pour choisir un nouveau mot de passe, supprime ce fichier et choisis de nouveau «&#xa0;Effacer&#xa0;».</translation>
    </message>
    <message>
        <source>it does not read as a Hall Of Fame table and is in use elsewhere</source>
        <translation>il ne se lit pas comme un tableau d’honneur et il est utilisé ailleurs</translation>
    </message>
    <message>
        <source>no free name to keep the damaged file under</source>
        <translation>aucun nom libre pour mettre de côté le fichier endommagé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>c’est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a file stands where its folder %1 should be</source>
        <translation>un fichier occupe la place de son dossier %1</translation>
    </message>
    <message>
        <source>the disk took only part of the file</source>
        <translation>le disque n’a reçu qu’une partie du fichier</translation>
    </message>
    <message>
        <source>another Tallyhop window has been using it for more than %1 seconds</source>
        <translation>une autre fenêtre de Tallyhop l’utilise depuis plus de %1 secondes</translation>
    </message>
    <message>
        <source>there is no permission to write in the folder %1</source>
        <translation>il n’y a pas le droit d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to; the disk may be full</source>
        <translation>impossible d’écrire dans le dossier %1&#xa0;; le disque est peut-être plein</translation>
    </message>
    <message>
        <source>the password file is not in a known form</source>
        <translation>le fichier du mot de passe n’a pas une forme connue</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>le mot de passe est vide</translation>
    </message>
</context>
<context>
    <name>famery::detail::ChoosePasswordDialog</name>
    <message>
        <source>No password guards the Hall Of Fame yet. Choose one now.
Nothing is deleted this time: choose Delete again and
enter this password to delete the records.</source>
        <translation>Aucun mot de passe ne protège encore le tableau d’honneur. Choisis-en un.
Rien n’est effacé cette fois&#xa0;: choisis de nouveau «&#xa0;Effacer&#xa0;»
et saisis ce mot de passe pour effacer le tableau.</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Répète-le&#xa0;:</translation>
    </message>
    <message>
        <source>Type the password, then type it again below.</source>
        <translation>Saisis le mot de passe, puis saisis-le de nouveau en dessous.</translation>
    </message>
    <message>
        <source>Type the same password again.</source>
        <translation>Saisis de nouveau le même mot de passe.</translation>
    </message>
    <message>
        <source>The two entries match.</source>
        <translation>Les deux saisies sont identiques.</translation>
    </message>
    <message>
        <source>The two entries do not match.</source>
        <translation>Les deux saisies ne sont pas identiques.</translation>
    </message>
</context>
<context>
    <name>famery::detail::PasswordDialog</name>
    <message>
        <source>Enter the password to delete the Hall Of Fame records:</source>
        <translation>Saisis le mot de passe pour effacer le tableau d’honneur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>famery::detail::RecordsDialog</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>Tableau d’honneur</translation>
    </message>
    <message>
        <source>The Hall Of Fame is empty.</source>
        <translation>Le tableau d’honneur est vide.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
</TS>
