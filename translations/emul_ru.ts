<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<!-- Each subsystem keeps its contexts between its own markers. -->

<!-- begin records -->
<!-- end records -->

<!-- begin protocol -->
<context>
    <name>Qor_SocketTaru</name>
    <message>
        <source>emul_028</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>emul_468</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>emul_471</source>
        <translation>Ошибка CRC</translation>
    </message>
    <message>
        <source>emul_472</source>
        <translation>Вычислено</translation>
    </message>
    <message>
        <source>emul_475</source>
        <translation>Ошибка контрольной суммы Csd</translation>
    </message>
    <message>
        <source>emul_476</source>
        <translation>Неизвестная команда</translation>
    </message>
    <message>
        <source>emul_477</source>
        <translation>Ответ на пинг</translation>
    </message>
    <message>
        <source>emul_478</source>
        <translation>Транспортный заголовок</translation>
    </message>
</context>
<!-- end protocol -->

<!-- begin structure -->
<!-- end structure -->

<!-- begin structure-taru3 -->
<!-- end structure-taru3 -->

<!-- begin shell -->
<context>
    <name>QOR_TARU_Emulator</name>
    <message>
        <source>emul_001</source>
        <translation>Эмулятор ТАРУ   вер. 2.0.0</translation>
    </message>
    <message>
        <source>emul_002</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>emul_003</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>emul_004</source>
        <translation>Настройки структуры</translation>
    </message>
    <message>
        <source>emul_005</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>emul_007</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>emul_465</source>
        <translation>Соединение установлено</translation>
    </message>
    <message>
        <source>emul_466</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>emul_530</source>
        <translation>Настройки не записаны: файл %1 не удалось разобрать или записать</translation>
    </message>
</context>
<context>
    <name>Main_Widget_Start</name>
    <message>
        <source>emul_008</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>emul_009</source>
        <translation>IP адрес</translation>
    </message>
    <message>
        <source>emul_010</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>emul_011</source>
        <translation>Пинговать сервер раз в </translation>
    </message>
    <message>
        <source>emul_012</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>emul_013</source>
        <translation>IMEI устр-ва</translation>
    </message>
    <message>
        <source>emul_014</source>
        <translation>Преамбула сообщения</translation>
    </message>
    <message>
        <source>emul_015</source>
        <translation>Идентификатор ДЦ</translation>
    </message>
    <message>
        <source>emul_016</source>
        <translation>Идентификатор объекта</translation>
    </message>
    <message>
        <source>emul_017</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>emul_018</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>emul_019</source>
        <translation>Из файла</translation>
    </message>
    <message>
        <source>emul_020</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>emul_021</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>const_001</source>
        <translation>с</translation>
    </message>
</context>
<context>
    <name>Main_Widget_Log</name>
    <message>
        <source>emul_027</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>emul_028</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>const_002</source>
        <translation>байт</translation>
    </message>
</context>
<context>
    <name>QOR_DocWidgetTitleBar</name>
    <message>
        <source>emul_022</source>
        <translation>Логи</translation>
    </message>
    <message>
        <source>emul_023</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>emul_024</source>
        <translation>Очистить логи</translation>
    </message>
</context>
<!-- end shell -->

<!-- begin emulation-manual -->
<!-- end emulation-manual -->

<!-- begin emulation-player -->
<!-- end emulation-player -->

<!-- begin editor-taru1 -->
<!-- end editor-taru1 -->

<!-- begin editor-taru2 -->
<!-- end editor-taru2 -->

<!-- begin editor-taru3 -->
<!-- end editor-taru3 -->

</TS>
