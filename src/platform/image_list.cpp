/*
 * Returns a stored icon, mapping position 1 to list index 0.
 */
#include "platform/image_list.h"

QIcon ImageList::image(int position) const
{
    if (position < 1 || position > count())
        return {};
    return icons_.at(position - 1);
}
