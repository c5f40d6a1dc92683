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
        <source>there is no permission to write in the folder %1</source>
        <translation>il n’y a pas le droit d’écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>the password file is not in a known form</source>
        <translation>le fichier du mot de passe n’a pas une forme connue</translation>
    </message>
    <message>
        <source>the password is empty</source>
        <translation>le mot de passe est vide</translation>
    </message>
    <message>
        <source>The Hall Of Fame was saved to
%1
but the disk did not confirm it (%2).

Should the computer stop before the disk has caught up, the latest change may be lost.</source>
        <translation>Le tableau d’honneur a été enregistré dans
%1
mais le disque ne l’a pas confirmé (%2).

Si l’ordinateur s’arrête avant que le disque ait rattrapé son retard, la dernière modification peut être perdue.</translation>
    </message>
    <message>
        <source>it does not read as a Hall Of Fame table, and it cannot be kept aside now: %1</source>
        <translation>il ne se lit pas comme un tableau d’honneur, et il ne peut pas être mis de côté maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a file</source>
        <translation>c’est un lien symbolique, pas un fichier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota du disque est épuisé</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the file would be larger than Tallyhop may write</source>
        <translation>le fichier serait plus grand que ce que Tallyhop a le droit d’écrire</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>the folder %1, where Tallyhop writes new files before they take the place of the old ones, cannot be used because %2; remove it, and Tallyhop makes a new one</source>
        <translation>le dossier %1, où Tallyhop écrit les nouveaux fichiers avant qu’ils prennent la place des anciens, ne peut pas être utilisé, car %2&#xa0;; supprime-le, et Tallyhop en crée un nouveau</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, not a file: Tallyhop follows no links in its data folder, so put the file itself in its place</source>
        <translation>c’est un lien symbolique vers %1, pas un fichier&#xa0;: Tallyhop ne suit aucun lien dans son dossier de données, mets donc le fichier lui-même à sa place</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>il a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>no free name for a new file in the folder %1</source>
        <translation>aucun nom libre pour un nouveau fichier dans le dossier %1</translation>
    </message>
    <message>
        <source>the disk did not confirm the new file (%1)</source>
        <translation>le disque n’a pas confirmé le nouveau fichier (%1)</translation>
    </message>
    <message>
        <source>the new file could not take the place of the old one (%1)</source>
        <translation>le nouveau fichier n’a pas pu prendre la place de l’ancien (%1)</translation>
    </message>
    <message>
        <source>the disk did not confirm the change of the folder %1 (%2)</source>
        <translation>le disque n’a pas confirmé la modification du dossier %1 (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be used because %2; remove it, and Tallyhop makes a new one</source>
        <translation>son fichier de verrou %1 ne peut pas être utilisé, car %2&#xa0;; supprime-le, et Tallyhop en crée un nouveau</translation>
    </message>
    <message>
        <source>it belongs to another user and may not be opened</source>
        <translation>il appartient à un autre utilisateur et ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the disk of the folder %1 cannot lock files (%2), so Tallyhop cannot be sure that no other window writes at the same time; keep the data folder on a local disk</source>
        <translation>le disque du dossier %1 ne sait pas verrouiller de fichiers (%2), Tallyhop ne peut donc pas être sûr qu’aucune autre fenêtre n’écrit en même temps&#xa0;; garde le dossier de données sur un disque local</translation>
    </message>
    <message>
        <source>Tallyhop on the computer %1 has been using its lock file %2 for more than %3 seconds</source>
        <translation>Tallyhop sur l’ordinateur %1 utilise son fichier de verrou %2 depuis plus de %3 secondes</translation>
    </message>
    <message>
        <source>another Tallyhop window has been using its lock file %1 for more than %2 seconds</source>
        <translation>une autre fenêtre de Tallyhop utilise son fichier de verrou %1 depuis plus de %2 secondes</translation>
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
