#pragma once

#include "platform/image_list.h"
#include "platform/main_images.h"

#include <QIcon>

// The images of imlMainV, by position from 1.
ImageList makeImlMainV();

// The images of imlMain, the list of the products window's popup menu.
ImageList makeImlMain();

// The program's icon.
QIcon programIcon();
