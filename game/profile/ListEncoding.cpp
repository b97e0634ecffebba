#include "game/profile/ListEncoding.h"
