#pragma once

#include "ui_qor_formtmitaru1.h"

using QOR_Designer_FormTmiTaru1 = Ui::QOR_Designer_FormTmiTaru1;
