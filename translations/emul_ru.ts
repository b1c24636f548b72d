<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<!-- Each subsystem keeps its contexts between its own markers. -->

<!-- begin records -->
<!-- end records -->

<!-- begin protocol -->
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
<context>
    <name>Taru_Widget_File</name>
    <message>
        <source>emul_029</source>
        <translation>Выбрать файл ТМИ</translation>
    </message>
    <message>
        <source>emul_030</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <source>emul_031</source>
        <translation>Модификация</translation>
    </message>
    <message>
        <source>emul_032</source>
        <translation>Количество точек ТМИ</translation>
    </message>
    <message>
        <source>emul_033</source>
        <translation>Общее время трека (сек)</translation>
    </message>
    <message>
        <source>emul_034</source>
        <translation>Первая точка</translation>
    </message>
    <message>
        <source>emul_035</source>
        <translation>Последняя точка</translation>
    </message>
    <message>
        <source>emul_036</source>
        <translation>Проигрыватель трека</translation>
    </message>
    <message>
        <source>emul_037</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>emul_038</source>
        <translation>Реальный интервал между точками</translation>
    </message>
    <message>
        <source>emul_039</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>emul_040</source>
        <translation>Фиксированный интервал между точками</translation>
    </message>
    <message>
        <source>emul_041</source>
        <translation>Задержка между точками</translation>
    </message>
    <message>
        <source>emul_042</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>emul_043</source>
        <translation>Заменять время записи ТМИ текущим временем в UTC</translation>
    </message>
    <message>
        <source>emul_044</source>
        <translation>Заменять номер записи в ч/я, начиная с </translation>
    </message>
    <message>
        <source>emul_045</source>
        <translation>Повторять проигрывание трека</translation>
    </message>
    <message>
        <source>emul_046</source>
        <translation>Запись ТМИ</translation>
    </message>
    <message>
        <source>emul_047</source>
        <translation>Файл не выбран</translation>
    </message>
    <message>
        <source>emul_048</source>
        <translation>нет данных</translation>
    </message>
    <message>
        <source>const_003</source>
        <translation>сек</translation>
    </message>
    <message>
        <source>TMI Files (*.xml)</source>
        <translation>Файлы ТМИ (*.xml)</translation>
    </message>
</context>
<!-- end emulation-player -->

<!-- begin editor-taru1 -->
<!-- end editor-taru1 -->

<!-- begin editor-taru2 -->
<!-- end editor-taru2 -->

<!-- begin editor-taru3 -->
<!-- end editor-taru3 -->

</TS>
