#include "qor_formtmitaru3.h"

#include "ui_qor_formtmitaru3.h"

#include "editorvalues.h"
#include "tmirecord_taru3.h"

void QOR_FormTmiTaru3::fillTMI()
{
}
