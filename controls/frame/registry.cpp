#include <pipwick/computerbusylights.h>
#include <pipwick/ctile.h>
#include <pipwick/randnumbers.h>
#include <pipwick/registry.h>
#include <pipwick/timeralarm.h>
#include <pipwick/verticalprogress.h>

#include <map>

namespace pipwick {

namespace {
struct LibraryClass
{
    const char* creationName;
    Control* (*create)(QWidget*);
};

template <typename T> Control* make(QWidget* parent)
{
    return new T(parent);
}

const LibraryClass kLibrary[] = {
    {"Pipwick.CTile", &make<CTile>},
    {"Pipwick.RandNumbers", &make<RandNumbers>},
    {"Pipwick.TimerAlarm", &make<TimerAlarm>},
    {"Pipwick.ComputerBusyLights", &make<ComputerBusyLights>},
    {"Pipwick.VerticalProgress", &make<VerticalProgress>},
};

struct Entry
{
    QString creationName;
    ControlFactory factory;
};

std::map<QString, Entry>& table()
{
    static std::map<QString, Entry> t = [] {
        std::map<QString, Entry> init;
        for (const auto& c : kLibrary) {
            const QString name = QString::fromLatin1(c.creationName);
            init[name.toLower()] = {name, c.create};
        }
        return init;
    }();
    return t;
}
} // namespace

Control* createControl(const QString& creationName, QWidget* parent)
{
    const auto it = table().find(creationName.toLower());
    if (it == table().end())
        return nullptr;
    return it->second.factory(parent);
}

void registerLibrary()
{
    for (const auto& c : kLibrary)
        registerControl(QString::fromLatin1(c.creationName), c.create);
}

void unregisterLibrary()
{
    for (const auto& c : kLibrary)
        unregisterControl(QString::fromLatin1(c.creationName));
}

void registerControl(const QString& creationName, ControlFactory factory)
{
    table()[creationName.toLower()] = {creationName, std::move(factory)};
}

bool unregisterControl(const QString& creationName)
{
    return table().erase(creationName.toLower()) > 0;
}

bool isRegistered(const QString& creationName)
{
    return table().count(creationName.toLower()) > 0;
}

QStringList registeredNames()
{
    QStringList out;
    for (const auto& [key, entry] : table())
        out.append(entry.creationName);
    return out;
}

QStringList libraryCreationNames()
{
    QStringList out;
    for (const auto& c : kLibrary)
        out.append(QString::fromLatin1(c.creationName));
    return out;
}

} // namespace pipwick
