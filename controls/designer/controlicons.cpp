#include "controlicons.h"

namespace pipwick::designer {

QIcon controlIcon(const QString&)
{
    return QIcon();
}

} // namespace pipwick::designer
