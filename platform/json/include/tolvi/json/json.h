#pragma once
// The JSON layer in one include: records, the typed reader and writer, the dynamic value.

#include "tolvi/json/reader.h"
#include "tolvi/json/record.h"
#include "tolvi/json/text.h"
#include "tolvi/json/value.h"
#include "tolvi/json/writer.h"
