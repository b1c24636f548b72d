#include "qor_formtmitaru2.h"

#include "ui_qor_formtmitaru2.h"

#include "editorvalues.h"
#include "tmirecord_taru2.h"

void QOR_FormTmiTaru2::fillTMI()
{
}
