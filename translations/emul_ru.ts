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
    <message>
        <source>emul_535</source>
        <translation>Соединение прервано, не отправлено байт: %1</translation>
    </message>
    <message>
        <source>emul_536</source>
        <translation>Сервер не читает данные: ожидают отправки %1 байт; отправка продолжится, когда сервер начнёт читать</translation>
    </message>
</context>
<!-- end protocol -->

<!-- begin structure -->
<context>
    <name>QOR_FormSettingsTARU</name>
    <message>
        <source>const_002</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>const_004</source>
        <translation>Ок</translation>
    </message>
    <message>
        <source>const_005</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>emul_049</source>
        <translation>Настройки структуры TARU</translation>
    </message>
    <message>
        <source>emul_050</source>
        <translation>Номер TARU структуры:</translation>
    </message>
    <message>
        <source>emul_051</source>
        <translation>Размер передаваемого буфера ТМИ</translation>
    </message>
    <message>
        <source>emul_052</source>
        <translation>максимум</translation>
    </message>
</context>
<context>
    <name>QOR_FormSetTaru1</name>
    <message>
        <source>emul_053</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_054</source>
        <translation>Номер записи</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Время события</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Статус функц. модулей</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>Уровень GSM</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>emul_062</source>
        <translation>Текущее состояние</translation>
    </message>
    <message>
        <source>emul_063</source>
        <translation>Линий управления 1 (выходов)</translation>
    </message>
    <message>
        <source>emul_064</source>
        <translation>Линий управления 2 (выходов)</translation>
    </message>
    <message>
        <source>emul_065</source>
        <translation>Дискретных датчиков 1 (входов)</translation>
    </message>
    <message>
        <source>emul_066</source>
        <translation>Дискретных датчиков 2 (входов)</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Резервное</translation>
    </message>
    <message>
        <source>emul_070</source>
        <translation>Частотные датчики</translation>
    </message>
    <message>
        <source>emul_071</source>
        <translation>Частотный датчик</translation>
    </message>
    <message>
        <source>emul_073</source>
        <translation>Счетчик импульсов</translation>
    </message>
    <message>
        <source>emul_074</source>
        <translation>Счетчик импульсов</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Температурные датчики</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>emul_078</source>
        <translation>Аналоговые входы</translation>
    </message>
    <message>
        <source>emul_079</source>
        <translation>Напряжение аналогового входа</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>emul_082</source>
        <translation>Состояние датчика</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>emul_084</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Последний отрезок пути</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Время последнего отрезка</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Валидное время</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Полный расход топлива</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Полный пробег</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Нагрузка на ось</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Уровень жидкости в диз. фильтре</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Положение педали газа</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Положение педали тормоза</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Нагрузка на двигатель</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Полное время работы двигателя</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Время до ТО</translation>
    </message>
</context>
<context>
    <name>QOR_FormSetTaru2</name>
    <message>
        <source>emul_053</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_054</source>
        <translation>Номер записи</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Время события</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Статус функц. модулей</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>Уровень GSM</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>emul_063</source>
        <translation>Линий управления 1 (выходов)</translation>
    </message>
    <message>
        <source>emul_064</source>
        <translation>Линий управления 2 (выходов)</translation>
    </message>
    <message>
        <source>emul_065</source>
        <translation>Дискретных датчиков 1 (входов)</translation>
    </message>
    <message>
        <source>emul_066</source>
        <translation>Дискретных датчиков 2 (входов)</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Резервное</translation>
    </message>
    <message>
        <source>emul_070</source>
        <translation>Частотные датчики</translation>
    </message>
    <message>
        <source>emul_071</source>
        <translation>Частотный датчик</translation>
    </message>
    <message>
        <source>emul_073</source>
        <translation>Счетчик импульсов</translation>
    </message>
    <message>
        <source>emul_074</source>
        <translation>Счетчик импульсов</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Температурные датчики</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>emul_078</source>
        <translation>Аналоговые входы</translation>
    </message>
    <message>
        <source>emul_079</source>
        <translation>Напряжение аналогового входа</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>emul_082</source>
        <translation>Состояние датчика</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>emul_084</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Последний отрезок пути</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Время последнего отрезка</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Валидное время</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Полный расход топлива</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Полный пробег</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Нагрузка на ось</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Уровень жидкости в диз. фильтре</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Положение педали газа</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Положение педали тормоза</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Нагрузка на двигатель</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Полное время работы двигателя</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Время до ТО</translation>
    </message>
    <message>
        <source>emul_106</source>
        <translation>Текущее состояние</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Расширенная навигация</translation>
    </message>
    <message>
        <source>emul_111</source>
        <translation>Информация о навигации</translation>
    </message>
    <message>
        <source>emul_112</source>
        <translation>Информация об ошибках</translation>
    </message>
    <message>
        <source>emul_113</source>
        <translation>Состояние высокоточного приемника</translation>
    </message>
    <message>
        <source>emul_114</source>
        <translation>Координаты от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_115</source>
        <translation>Высота от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_116</source>
        <translation>Курс от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_117</source>
        <translation>Скорость от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_118</source>
        <translation>LBS</translation>
    </message>
    <message>
        <source>emul_119</source>
        <translation>Информация LBS</translation>
    </message>
    <message>
        <source>emul_120</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>emul_121</source>
        <translation>RS-485</translation>
    </message>
    <message>
        <source>emul_130</source>
        <translation>Тахограф</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Данные от тахографа</translation>
    </message>
    <message>
        <source>emul_132</source>
        <translation>Активность водителей и состояние слотов карт</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>emul_134</source>
        <translation>Флаги состояния</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>emul_136</source>
        <translation>Акселерометр</translation>
    </message>
    <message>
        <source>emul_137</source>
        <translation>Линейное ускорение</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Счетчики пассажиропотока</translation>
    </message>
    <message>
        <source>emul_180</source>
        <translation>Не используются</translation>
    </message>
    <message>
        <source>emul_181</source>
        <translation>дверь</translation>
    </message>
    <message>
        <source>emul_182</source>
        <translation>двери</translation>
    </message>
    <message>
        <source>emul_183</source>
        <translation>дверей</translation>
    </message>
    <message>
        <source>emul_184</source>
        <translation>датчика</translation>
    </message>
    <message>
        <source>emul_185</source>
        <translation>датчиков</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Датчики давления в шинах</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>emul_190</source>
        <translation>Статус камеры</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Дисплей водителя</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Текущее состояние водителя</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Индекс последнего сообщения</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Автоинформатор</translation>
    </message>
    <message>
        <source>emul_195</source>
        <translation>Статус автоинформатора</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>ID последней геозоны</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>ID последней остановки</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>ID текущего маршрута</translation>
    </message>
    <message>
        <source>emul_213</source>
        <translation>Приращение к времени относительно предыдущей записи</translation>
    </message>
    <message>
        <source>emul_214</source>
        <translation>Модуль вектора ускорения</translation>
    </message>
    <message>
        <source>emul_215</source>
        <translation>Максимальные значения ускорений за период</translation>
    </message>
</context>
<!-- end structure -->

<!-- begin structure-taru3 -->
<context>
    <name>QOR_FormSetTaru3</name>
    <message>
        <source>emul_053</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_054</source>
        <translation>Номер записи</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Время события</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Статус функц. модулей</translation>
    </message>
    <message>
        <source>emul_059</source>
        <translation>Статус состояния связи</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>Уровень GSM</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>emul_063</source>
        <translation>Линий управления 1 (выходов)</translation>
    </message>
    <message>
        <source>emul_064</source>
        <translation>Линий управления 2 (выходов)</translation>
    </message>
    <message>
        <source>emul_065</source>
        <translation>Дискретных датчиков 1 (входов)</translation>
    </message>
    <message>
        <source>emul_066</source>
        <translation>Дискретных датчиков 2 (входов)</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Резервное</translation>
    </message>
    <message>
        <source>emul_070</source>
        <translation>Частотные датчики</translation>
    </message>
    <message>
        <source>emul_071</source>
        <translation>Частотный датчик</translation>
    </message>
    <message>
        <source>emul_073</source>
        <translation>Счетчики импульсов</translation>
    </message>
    <message>
        <source>emul_074</source>
        <translation>Счетчик импульсов</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Температурные датчики</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>emul_078</source>
        <translation>Аналоговые входы</translation>
    </message>
    <message>
        <source>emul_079</source>
        <translation>Напряжение аналогового входа</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>emul_082</source>
        <translation>Состояние датчика</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>emul_084</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Последний отрезок пути</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Время последнего отрезка</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Валидное время</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Полный расход топлива</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Полный пробег</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Нагрузка на ось</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Уровень жидкости в диз. фильтре</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Положение педали газа</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Положение педали тормоза</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Нагрузка на двигатель</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Полное время работы двигателя</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Время до ТО</translation>
    </message>
    <message>
        <source>emul_106</source>
        <translation>Текущее состояние</translation>
    </message>
    <message>
        <source>emul_107</source>
        <translation>Дискретные датчики</translation>
    </message>
    <message>
        <source>emul_108</source>
        <translation>Доп. моточасы (работа без нагрузки)</translation>
    </message>
    <message>
        <source>emul_109</source>
        <translation>Доп. моточасы (работа под нагрузкой)</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Расширенная навигация</translation>
    </message>
    <message>
        <source>emul_111</source>
        <translation>Информация о навигации</translation>
    </message>
    <message>
        <source>emul_112</source>
        <translation>Информация об ошибках</translation>
    </message>
    <message>
        <source>emul_113</source>
        <translation>Состояние высокоточного приемника</translation>
    </message>
    <message>
        <source>emul_114</source>
        <translation>Координаты от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_115</source>
        <translation>Высота от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_116</source>
        <translation>Курс от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_117</source>
        <translation>Скорость от высокоточного приёмника</translation>
    </message>
    <message>
        <source>emul_118</source>
        <translation>LBS</translation>
    </message>
    <message>
        <source>emul_119</source>
        <translation>Информация LBS</translation>
    </message>
    <message>
        <source>emul_120</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>emul_121</source>
        <translation>RS-485</translation>
    </message>
    <message>
        <source>emul_122</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>emul_123</source>
        <translation>Уровень и &lt;br&gt;температура</translation>
    </message>
    <message>
        <source>emul_124</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>emul_125</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>emul_126</source>
        <translation>Флаги состояния безопасности</translation>
    </message>
    <message>
        <source>emul_127</source>
        <translation>События состояния безопасности</translation>
    </message>
    <message>
        <source>emul_128</source>
        <translation>Контроллеры аварии</translation>
    </message>
    <message>
        <source>emul_129</source>
        <translation>Информация о неисправностях</translation>
    </message>
    <message>
        <source>emul_130</source>
        <translation>Тахограф</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Данные от тахографа</translation>
    </message>
    <message>
        <source>emul_132</source>
        <translation>Активность водителей и состояние слотов карт</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>emul_134</source>
        <translation>Флаги состояния</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>emul_136</source>
        <translation>Акселерометр</translation>
    </message>
    <message>
        <source>emul_137</source>
        <translation>Линейное ускорение</translation>
    </message>
    <message>
        <source>emul_138</source>
        <translation>Состояние виртуальных датчиков SH1...SH4</translation>
    </message>
    <message>
        <source>emul_139</source>
        <translation>Угол наклона относительно местной вертикали (по датчику SH4)</translation>
    </message>
    <message>
        <source>emul_140</source>
        <translation>Углы наклона относительно отвесной линии</translation>
    </message>
    <message>
        <source>emul_141</source>
        <translation>Качество вождения</translation>
    </message>
    <message>
        <source>emul_142</source>
        <translation>Приращение к времени относительно предыдущей записи</translation>
    </message>
    <message>
        <source>emul_143</source>
        <translation>Максимальные значения ускорений (разгон, торможение, боковое) за период</translation>
    </message>
    <message>
        <source>emul_144</source>
        <translation>Максимальное значение вертикального ускорения за период</translation>
    </message>
    <message>
        <source>emul_145</source>
        <translation>Максимальное значение скорости за период</translation>
    </message>
    <message>
        <source>emul_146</source>
        <translation>Длительность превышения порога</translation>
    </message>
    <message>
        <source>emul_147</source>
        <translation>Состояние порогов по скорости</translation>
    </message>
    <message>
        <source>emul_148</source>
        <translation>Состояние порогов по ускорениям</translation>
    </message>
    <message>
        <source>emul_149</source>
        <translation>Рефрижераторная установка</translation>
    </message>
    <message>
        <source>emul_150</source>
        <translation>Данные о рефрижераторной установки</translation>
    </message>
    <message>
        <source>emul_151</source>
        <translation>Состояние установки</translation>
    </message>
    <message>
        <source>emul_152</source>
        <translation>Температура рефрижератора в секции</translation>
    </message>
    <message>
        <source>emul_153</source>
        <translation>Температура установленная</translation>
    </message>
    <message>
        <source>emul_154</source>
        <translation>Температура окружающего воздуха</translation>
    </message>
    <message>
        <source>emul_155</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_156</source>
        <translation>Напряжение аккумулятора</translation>
    </message>
    <message>
        <source>emul_157</source>
        <translation>Сила тока аккумулятора</translation>
    </message>
    <message>
        <source>emul_158</source>
        <translation>Моточасы работы от двигателя</translation>
    </message>
    <message>
        <source>emul_159</source>
        <translation>Моточасы работы от сети</translation>
    </message>
    <message>
        <source>emul_160</source>
        <translation>Количество ошибок + код самой важной ошибки</translation>
    </message>
    <message>
        <source>emul_161</source>
        <translation>Коды 2-ой и 3-ей по важности ошибок</translation>
    </message>
    <message>
        <source>emul_162</source>
        <translation>Коды 4-ой, 5-ой и 6-ой по важности ошибок</translation>
    </message>
    <message>
        <source>emul_163</source>
        <translation>Состояние двигателя</translation>
    </message>
    <message>
        <source>emul_164</source>
        <translation>Конфигурация процессора</translation>
    </message>
    <message>
        <source>emul_165</source>
        <translation>Датчик расхода топлива</translation>
    </message>
    <message>
        <source>emul_166</source>
        <translation>Данные от датчика расхода топлива</translation>
    </message>
    <message>
        <source>emul_167</source>
        <translation>Статус датчика</translation>
    </message>
    <message>
        <source>emul_168</source>
        <translation>Информация о неисправностях</translation>
    </message>
    <message>
        <source>emul_169</source>
        <translation>Суммарный расход топлива</translation>
    </message>
    <message>
        <source>emul_170</source>
        <translation>Расход топлива за поездку</translation>
    </message>
    <message>
        <source>emul_171</source>
        <translation>Текущая скорость потока</translation>
    </message>
    <message>
        <source>emul_172</source>
        <translation>Суммарный объем топлива камеры "Подача"</translation>
    </message>
    <message>
        <source>emul_173</source>
        <translation>Скорость потока камеры "Подача"</translation>
    </message>
    <message>
        <source>emul_174</source>
        <translation>Температура камеры "Подача"</translation>
    </message>
    <message>
        <source>emul_175</source>
        <translation>Суммарный объем топлива камеры "Обратка"</translation>
    </message>
    <message>
        <source>emul_176</source>
        <translation>Скорость потока камеры "Обратка"</translation>
    </message>
    <message>
        <source>emul_177</source>
        <translation>Температура камеры "Обратка"</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Счетчики пассажиропотока</translation>
    </message>
    <message>
        <source>emul_180</source>
        <translation>Не используются</translation>
    </message>
    <message>
        <source>emul_181</source>
        <translation>дверь</translation>
    </message>
    <message>
        <source>emul_182</source>
        <translation>двери</translation>
    </message>
    <message>
        <source>emul_183</source>
        <translation>дверей</translation>
    </message>
    <message>
        <source>emul_184</source>
        <translation>датчика</translation>
    </message>
    <message>
        <source>emul_185</source>
        <translation>датчиков</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Датчики давления в шинах</translation>
    </message>
    <message>
        <source>emul_187</source>
        <translation>Внешний датчик угла наклона</translation>
    </message>
    <message>
        <source>emul_188</source>
        <translation>Отклонения по осям</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>emul_190</source>
        <translation>Статус камеры</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Дисплей водителя</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Текущее состояние водителя</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Индекс последнего сообщения</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Автоинформатор</translation>
    </message>
    <message>
        <source>emul_195</source>
        <translation>Статус автоинформатора</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>ID последней геозоны</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>ID последней остановки</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>ID текущего маршрута</translation>
    </message>
    <message>
        <source>emul_199</source>
        <translation>Информация о нахождении в геозонах</translation>
    </message>
    <message>
        <source>emul_200</source>
        <translation>Высокоточные датчики температуры</translation>
    </message>
    <message>
        <source>emul_201</source>
        <translation>Высокоточный датчик температуры</translation>
    </message>
    <message>
        <source>emul_202</source>
        <translation>Высокоточные датчики влажности</translation>
    </message>
    <message>
        <source>emul_203</source>
        <translation>Высокоточный датчик влажности</translation>
    </message>
    <message>
        <source>emul_204</source>
        <translation>Пользовательские параметры</translation>
    </message>
    <message>
        <source>emul_205</source>
        <translation>Параметры 1 байт</translation>
    </message>
    <message>
        <source>emul_206</source>
        <translation>1 байт параметр №</translation>
    </message>
    <message>
        <source>emul_207</source>
        <translation>Параметры 2 байта</translation>
    </message>
    <message>
        <source>emul_208</source>
        <translation>2 байта параметр №</translation>
    </message>
    <message>
        <source>emul_209</source>
        <translation>Параметры 4 байта</translation>
    </message>
    <message>
        <source>emul_210</source>
        <translation>4 байта параметр №</translation>
    </message>
    <message>
        <source>emul_211</source>
        <translation>Параметры 8 байт</translation>
    </message>
    <message>
        <source>emul_212</source>
        <translation>8 байт параметр №</translation>
    </message>
</context>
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
    <message>
        <source>emul_532</source>
        <translation>Файл настроек %1 не удалось прочитать: используются значения по умолчанию</translation>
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
<context>
    <name>Taru_Widget_Emul</name>
    <message>
        <source>emul_501</source>
        <translation>Отправить пакет</translation>
    </message>
    <message>
        <source>emul_502</source>
        <translation>Отправить тек. состояние</translation>
    </message>
    <message>
        <source>emul_503</source>
        <translation>Отправить доп. пакет</translation>
    </message>
    <message>
        <source>emul_504</source>
        <translation>Отправить пакет</translation>
    </message>
    <message>
        <source>emul_505</source>
        <translation>Отправить доп. пакет</translation>
    </message>
    <message>
        <source>emul_506</source>
        <translation>кол-во пакетов</translation>
    </message>
</context>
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
    <message>
        <source>emul_531</source>
        <translation>Файл %1 не содержит точек трека</translation>
    </message>
</context>
<!-- end emulation-player -->

<!-- begin editor-values -->
<context>
    <name>EditorValues</name>
    <message>
        <source>emul_533</source>
        <translation>Пробег %1 не является конечным числом: поле пробега сохраняет прежнее значение %2</translation>
    </message>
    <message>
        <source>emul_534</source>
        <translation>Пробег %1 не является конечным числом: в поле пробега установлен предел %2</translation>
    </message>
</context>
<!-- end editor-values -->

<!-- begin editor-taru1 -->
<context>
    <name>QOR_FormTmiTaru1</name>
    <message>
        <source>emul_053</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_223</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>emul_224</source>
        <translation>№ записи</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Время события</translation>
    </message>
    <message>
        <source>emul_072</source>
        <translation>текущее</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>emul_225</source>
        <translation>Тестовый режим</translation>
    </message>
    <message>
        <source>emul_226</source>
        <translation>Тревожное оповещение</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Статус функц. модулей</translation>
    </message>
    <message>
        <source>emul_232</source>
        <translation>GSM включен</translation>
    </message>
    <message>
        <source>emul_233</source>
        <translation>USB включен</translation>
    </message>
    <message>
        <source>emul_235</source>
        <translation>Часы синхронизированы</translation>
    </message>
    <message>
        <source>emul_237</source>
        <translation>Регистрация в сотовой сети</translation>
    </message>
    <message>
        <source>emul_236</source>
        <translation>SIM-карта</translation>
    </message>
    <message>
        <source>emul_238</source>
        <translation>Сотовая сеть</translation>
    </message>
    <message>
        <source>emul_239</source>
        <translation>Двигатель запущен</translation>
    </message>
    <message>
        <source>emul_240</source>
        <translation>Домашняя</translation>
    </message>
    <message>
        <source>emul_241</source>
        <translation>Роуминг</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>Уровень GSM</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>emul_251</source>
        <translation>Состояние навигационного датчика</translation>
    </message>
    <message>
        <source>emul_252</source>
        <translation>навигационный приемник</translation>
    </message>
    <message>
        <source>emul_253</source>
        <translation>валидная навигация</translation>
    </message>
    <message>
        <source>emul_254</source>
        <translation>Количество спутников</translation>
    </message>
    <message>
        <source>emul_255</source>
        <translation>Время валидных координат</translation>
    </message>
    <message>
        <source>emul_256</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>emul_257</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Последний отрезок пути</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Время последнего отрезка</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Валидное время</translation>
    </message>
    <message>
        <source>const_006</source>
        <translation>м</translation>
    </message>
    <message>
        <source>const_007</source>
        <translation>км</translation>
    </message>
    <message>
        <source>emul_258</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Резервное</translation>
    </message>
    <message>
        <source>emul_259</source>
        <translation>на аналоговом входе</translation>
    </message>
    <message>
        <source>const_010</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>emul_260</source>
        <translation>Состояния датчиков</translation>
    </message>
    <message>
        <source>emul_261</source>
        <translation>Дискретные</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>emul_462</source>
        <translation>Показания счетчика импульсов</translation>
    </message>
    <message>
        <source>emul_463</source>
        <translation>Частота ДУТ</translation>
    </message>
    <message>
        <source>const_008</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>emul_464</source>
        <translation>Цифровые датчики</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Температурные датчики</translation>
    </message>
    <message>
        <source>emul_265</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_285</source>
        <translation>по объему</translation>
    </message>
    <message>
        <source>emul_286</source>
        <translation>в процентах</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Уровень жидкости в диз. фильтре</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Полный расход топлива</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Полный пробег</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Нагрузка на ось</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Положение педали газа</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Положение педали тормоза</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Нагрузка на двигатель</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Полное время работы двигателя</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Расстояние до ТО</translation>
    </message>
    <message>
        <source>const_011</source>
        <translation>л</translation>
    </message>
    <message>
        <source>const_013</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>const_014</source>
        <translation>кг</translation>
    </message>
</context>
<!-- end editor-taru1 -->

<!-- begin editor-taru2 -->
<context>
    <name>QOR_FormTmiTaru2</name>
    <message>
        <source>emul_223</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>emul_224</source>
        <translation>№ записи</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Время события</translation>
    </message>
    <message>
        <source>emul_072</source>
        <translation>текущее</translation>
    </message>
    <message>
        <source>emul_053</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>emul_225</source>
        <translation>Тестовый режим</translation>
    </message>
    <message>
        <source>emul_226</source>
        <translation>Тревожное оповещение</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Статус функц. модулей</translation>
    </message>
    <message>
        <source>emul_232</source>
        <translation>GSM включен</translation>
    </message>
    <message>
        <source>emul_233</source>
        <translation>USB включен</translation>
    </message>
    <message>
        <source>emul_235</source>
        <translation>Часы синхронизированы</translation>
    </message>
    <message>
        <source>emul_237</source>
        <translation>Регистрация в сотовой сети</translation>
    </message>
    <message>
        <source>emul_236</source>
        <translation>SIM-карта</translation>
    </message>
    <message>
        <source>emul_238</source>
        <translation>Сотовая сеть</translation>
    </message>
    <message>
        <source>emul_239</source>
        <translation>Двигатель запущен</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>Уровень GSM</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>emul_251</source>
        <translation>Состояние навигационного датчика</translation>
    </message>
    <message>
        <source>emul_252</source>
        <translation>навигационный приемник</translation>
    </message>
    <message>
        <source>emul_253</source>
        <translation>валидная навигация</translation>
    </message>
    <message>
        <source>emul_254</source>
        <translation>Количество спутников</translation>
    </message>
    <message>
        <source>emul_255</source>
        <translation>Время валидных координат</translation>
    </message>
    <message>
        <source>emul_256</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>emul_257</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Последний отрезок пути</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Время последнего отрезка</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Валидное время</translation>
    </message>
    <message>
        <source>const_006</source>
        <translation>м</translation>
    </message>
    <message>
        <source>const_007</source>
        <translation>км</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Резервное</translation>
    </message>
    <message>
        <source>emul_259</source>
        <translation>на аналоговом входе</translation>
    </message>
    <message>
        <source>const_010</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>emul_260</source>
        <translation>Состояния датчиков</translation>
    </message>
    <message>
        <source>emul_261</source>
        <translation>Дискретные</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>emul_462</source>
        <translation>Показания счетчика импульсов</translation>
    </message>
    <message>
        <source>emul_463</source>
        <translation>Частота ДУТ</translation>
    </message>
    <message>
        <source>const_008</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Температурные датчики</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_285</source>
        <translation>по объему</translation>
    </message>
    <message>
        <source>emul_286</source>
        <translation>в процентах</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Уровень жидкости в диз. фильтре</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Полный расход топлива</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Полный пробег</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Положение педали газа</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Положение педали тормоза</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Нагрузка на двигатель</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Полное время работы двигателя</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Расстояние до ТО</translation>
    </message>
    <message>
        <source>const_011</source>
        <translation>л</translation>
    </message>
    <message>
        <source>const_013</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>const_014</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Расширенная навигация</translation>
    </message>
    <message>
        <source>emul_349</source>
        <translation>Высокоточная навигация</translation>
    </message>
    <message>
        <source>emul_125</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>emul_350</source>
        <translation>Валидность</translation>
    </message>
    <message>
        <source>emul_351</source>
        <translation>Кол-во спутников</translation>
    </message>
    <message>
        <source>emul_354</source>
        <translation>Время последних данных полученных от LBS</translation>
    </message>
    <message>
        <source>emul_355</source>
        <translation>Текущая базовая станция</translation>
    </message>
    <message>
        <source>emul_357</source>
        <translation>Идентификатор соты (CellID)</translation>
    </message>
    <message>
        <source>emul_358</source>
        <translation>Код локальной зоны (LAC)</translation>
    </message>
    <message>
        <source>emul_359</source>
        <translation>Код страны (MCC)</translation>
    </message>
    <message>
        <source>emul_360</source>
        <translation>Код сотовой сети (MNC)</translation>
    </message>
    <message>
        <source>emul_361</source>
        <translation>Уровень радиосигнала</translation>
    </message>
    <message>
        <source>emul_356</source>
        <translation>Соседняя базовая станция №</translation>
    </message>
    <message>
        <source>emul_362</source>
        <translation>Стиль вождения</translation>
    </message>
    <message>
        <source>emul_373</source>
        <translation>Приращение к времени</translation>
    </message>
    <message>
        <source>emul_366</source>
        <translation>Линейное ускорение ось</translation>
    </message>
    <message>
        <source>emul_214</source>
        <translation>Модуль вектора ускорения</translation>
    </message>
    <message>
        <source>emul_370</source>
        <translation>Максимальное значение ускорения</translation>
    </message>
    <message>
        <source>emul_371</source>
        <translation>Максимальное значение торможения</translation>
    </message>
    <message>
        <source>emul_372</source>
        <translation>Максимальное значение углового ускорения</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Датчики давления в шинах</translation>
    </message>
    <message>
        <source>emul_408</source>
        <translation>№ датчика</translation>
    </message>
    <message>
        <source>emul_409</source>
        <translation>№ колеса</translation>
    </message>
    <message>
        <source>emul_410</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>emul_265</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Счетчики пассажиропотока</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Данные от тахографа</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>emul_412</source>
        <translation>Активность водителя</translation>
    </message>
    <message>
        <source>emul_413</source>
        <translation>Карта водителя</translation>
    </message>
    <message>
        <source>emul_427</source>
        <translation>Зажигание</translation>
    </message>
    <message>
        <source>emul_428</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>emul_429</source>
        <translation>Режим «Паром / Поезд»</translation>
    </message>
    <message>
        <source>emul_430</source>
        <translation>Режим «Неприменимо»</translation>
    </message>
    <message>
        <source>emul_431</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Дисплей водителя</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Текущее состояние водителя</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Индекс последнего сообщения</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Автоинформатор</translation>
    </message>
    <message>
        <source>emul_448</source>
        <translation>Автоинформатор включен</translation>
    </message>
    <message>
        <source>emul_449</source>
        <translation>Объект в геозоне</translation>
    </message>
    <message>
        <source>emul_450</source>
        <translation>Геозона соответствует маршруту</translation>
    </message>
    <message>
        <source>emul_451</source>
        <translation>Ошибка на маршруте</translation>
    </message>
    <message>
        <source>emul_452</source>
        <translation>Ошибка при работе с SD-картой</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>ID последней геозоны</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>ID последней остановки</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>ID текущего маршрута</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>emul_453</source>
        <translation>Камера доступна</translation>
    </message>
    <message>
        <source>emul_454</source>
        <translation>Автоматическая съемка включена</translation>
    </message>
    <message>
        <source>emul_460</source>
        <translation>Содержимое динамической части</translation>
    </message>
    <message>
        <source>emul_461</source>
        <translation>Ключ ТМ</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Нагрузка на ось</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>emul_411</source>
        <translation>Счетчик</translation>
    </message>
    <message>
        <source>emul_258</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>emul_464</source>
        <translation>Цифровые датчики</translation>
    </message>
    <message>
        <source>emul_348</source>
        <translation>Доп. навигация</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>emul_459</source>
        <translation>Доп. пакет</translation>
    </message>
    <message>
        <source>emul_240</source>
        <translation>Домашняя</translation>
    </message>
    <message>
        <source>emul_241</source>
        <translation>Роуминг</translation>
    </message>
    <message>
        <source>emul_352</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>emul_353</source>
        <translation>да</translation>
    </message>
    <message>
        <source>emul_414</source>
        <translation>Отключен</translation>
    </message>
    <message>
        <source>emul_415</source>
        <translation>Водитель</translation>
    </message>
    <message>
        <source>emul_416</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>emul_417</source>
        <translation>Контролер</translation>
    </message>
    <message>
        <source>emul_418</source>
        <translation>Предприятие</translation>
    </message>
    <message>
        <source>emul_419</source>
        <translation>Экипаж</translation>
    </message>
    <message>
        <source>emul_420</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>emul_421</source>
        <translation>Готовность</translation>
    </message>
    <message>
        <source>emul_017</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>emul_422</source>
        <translation>Управление ТС</translation>
    </message>
    <message>
        <source>emul_423</source>
        <translation>Нет карты</translation>
    </message>
    <message>
        <source>emul_424</source>
        <translation>Не авторизована</translation>
    </message>
    <message>
        <source>emul_425</source>
        <translation>Авторизована</translation>
    </message>
    <message>
        <source>emul_426</source>
        <translation>Не удалось извлечь</translation>
    </message>
    <message>
        <source>emul_432</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>emul_433</source>
        <translation>На вызове</translation>
    </message>
    <message>
        <source>emul_434</source>
        <translation>В рейсе</translation>
    </message>
    <message>
        <source>emul_435</source>
        <translation>Свободен</translation>
    </message>
    <message>
        <source>emul_436</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>emul_437</source>
        <translation>Возвращение</translation>
    </message>
    <message>
        <source>emul_293</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>emul_438</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>emul_439</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>emul_440</source>
        <translation>Готовность</translation>
    </message>
    <message>
        <source>emul_441</source>
        <translation>Обед</translation>
    </message>
    <message>
        <source>emul_442</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>emul_443</source>
        <translation>Ремонт</translation>
    </message>
    <message>
        <source>emul_444</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>emul_445</source>
        <translation>Разгрузка</translation>
    </message>
    <message>
        <source>emul_446</source>
        <translation>Поломка</translation>
    </message>
    <message>
        <source>emul_447</source>
        <translation>ДТП</translation>
    </message>
    <message>
        <source>emul_455</source>
        <translation>Штатный</translation>
    </message>
    <message>
        <source>emul_456</source>
        <translation>Нет места на карте</translation>
    </message>
</context>
<!-- end editor-taru2 -->

<!-- begin editor-taru3 -->
<context>
    <name>QOR_FormTmiTaru3</name>
    <message>
        <source>emul_223</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>emul_224</source>
        <translation>№ записи</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Код события</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Время события</translation>
    </message>
    <message>
        <source>emul_072</source>
        <translation>текущее</translation>
    </message>
    <message>
        <source>emul_053</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Статус устройства</translation>
    </message>
    <message>
        <source>emul_225</source>
        <translation>Тестовый режим</translation>
    </message>
    <message>
        <source>emul_226</source>
        <translation>Тревожное оповещение</translation>
    </message>
    <message>
        <source>emul_227</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>emul_228</source>
        <translation>Эвакуация</translation>
    </message>
    <message>
        <source>emul_229</source>
        <translation>Режим энергосбережения</translation>
    </message>
    <message>
        <source>emul_230</source>
        <translation>Калибровка акселерометра</translation>
    </message>
    <message>
        <source>emul_231</source>
        <translation>Корпус вскрыт</translation>
    </message>
    <message>
        <source>emul_232</source>
        <translation>GSM включен</translation>
    </message>
    <message>
        <source>emul_233</source>
        <translation>USB включен</translation>
    </message>
    <message>
        <source>emul_234</source>
        <translation>Высокоточный приемник</translation>
    </message>
    <message>
        <source>emul_235</source>
        <translation>Часы синхронизированы</translation>
    </message>
    <message>
        <source>emul_236</source>
        <translation>SIM-карта</translation>
    </message>
    <message>
        <source>emul_237</source>
        <translation>Регистрация в сотовой сети</translation>
    </message>
    <message>
        <source>emul_238</source>
        <translation>Сотовая сеть</translation>
    </message>
    <message>
        <source>emul_239</source>
        <translation>Двигатель запущен</translation>
    </message>
    <message>
        <source>emul_243</source>
        <translation>Глушение GNSS</translation>
    </message>
    <message>
        <source>emul_244</source>
        <translation>Усреднение координат GNSS</translation>
    </message>
    <message>
        <source>emul_245</source>
        <translation>Ошибка акселерометра</translation>
    </message>
    <message>
        <source>emul_246</source>
        <translation>Bluetooth вкл</translation>
    </message>
    <message>
        <source>emul_247</source>
        <translation>Wi-Fi вкл</translation>
    </message>
    <message>
        <source>emul_248</source>
        <translation>Iridium вкл.</translation>
    </message>
    <message>
        <source>emul_249</source>
        <translation>Инерциальная навигация вкл.</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>Уровень GSM</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>emul_109</source>
        <translation>Моточасы (работа под нагрузкой)</translation>
    </message>
    <message>
        <source>emul_108</source>
        <translation>Моточасы (работа без нагрузки)</translation>
    </message>
    <message>
        <source>emul_075</source>
        <translation>Состояние связи</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>emul_251</source>
        <translation>Состояние навигационного датчика</translation>
    </message>
    <message>
        <source>emul_252</source>
        <translation>навигационный приемник</translation>
    </message>
    <message>
        <source>emul_253</source>
        <translation>валидная навигация</translation>
    </message>
    <message>
        <source>emul_254</source>
        <translation>Количество спутников</translation>
    </message>
    <message>
        <source>emul_255</source>
        <translation>Время валидных координат</translation>
    </message>
    <message>
        <source>emul_256</source>
        <translation>Широта</translation>
    </message>
    <message>
        <source>emul_257</source>
        <translation>Долгота</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Пробег</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Последний отрезок пути</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Время последнего отрезка</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Валидное время</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>emul_242</source>
        <translation>Глушение GSM</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Статус функц. модулей</translation>
    </message>
    <message>
        <source>emul_008</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>const_006</source>
        <translation>м</translation>
    </message>
    <message>
        <source>const_007</source>
        <translation>км</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Резервное</translation>
    </message>
    <message>
        <source>emul_260</source>
        <translation>Состояния датчиков</translation>
    </message>
    <message>
        <source>emul_262</source>
        <translation>Импульсные счетчики</translation>
    </message>
    <message>
        <source>emul_263</source>
        <translation>Аналогово-частотные датчики</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Температурные датчики</translation>
    </message>
    <message>
        <source>emul_264</source>
        <translation>Высокоточные датчики влажности и температуры</translation>
    </message>
    <message>
        <source>emul_265</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>emul_266</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>emul_259</source>
        <translation>на аналоговом входе</translation>
    </message>
    <message>
        <source>emul_261</source>
        <translation>Дискретные</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>const_010</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>const_008</source>
        <translation>Гц</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_124</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>emul_165</source>
        <translation>Датчик расхода топлива</translation>
    </message>
    <message>
        <source>emul_269</source>
        <translation>Общее</translation>
    </message>
    <message>
        <source>emul_270</source>
        <translation>Режим работы камеры «Подача»</translation>
    </message>
    <message>
        <source>emul_271</source>
        <translation>Режим работы камеры «Обратка»</translation>
    </message>
    <message>
        <source>emul_272</source>
        <translation>Режим работы двигателя по расходу</translation>
    </message>
    <message>
        <source>emul_273</source>
        <translation>Статус питания</translation>
    </message>
    <message>
        <source>emul_129</source>
        <translation>Информация о неисправностях</translation>
    </message>
    <message>
        <source>emul_169</source>
        <translation>Суммарный расход топлива</translation>
    </message>
    <message>
        <source>emul_170</source>
        <translation>Расход топлива за поездку</translation>
    </message>
    <message>
        <source>emul_171</source>
        <translation>Текущая скорость потока</translation>
    </message>
    <message>
        <source>emul_280</source>
        <translation>Камера &quot;Подача&quot;</translation>
    </message>
    <message>
        <source>emul_282</source>
        <translation>Суммарный объем топлива камеры</translation>
    </message>
    <message>
        <source>emul_283</source>
        <translation>Скорость потока камеры</translation>
    </message>
    <message>
        <source>emul_284</source>
        <translation>Температура камеры</translation>
    </message>
    <message>
        <source>emul_281</source>
        <translation>Камера &quot;Обратка&quot;</translation>
    </message>
    <message>
        <source>emul_268</source>
        <translation>ДУТ</translation>
    </message>
    <message>
        <source>const_011</source>
        <translation>л</translation>
    </message>
    <message>
        <source>const_012</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>emul_285</source>
        <translation>по объему</translation>
    </message>
    <message>
        <source>emul_286</source>
        <translation>в процентах</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Уровень жидкости в диз. фильтре</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Полный расход топлива</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Полный пробег</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Положение педали газа</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Положение педали тормоза</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Нагрузка на двигатель</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Полное время работы двигателя</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Расстояние до ТО</translation>
    </message>
    <message>
        <source>emul_127</source>
        <translation>События состояния безопасности</translation>
    </message>
    <message>
        <source>emul_126</source>
        <translation>Флаги состояния безопасности</translation>
    </message>
    <message>
        <source>emul_295</source>
        <translation>Зажигание включено</translation>
    </message>
    <message>
        <source>emul_296</source>
        <translation>Штатная сигнализация поставлена на охрану</translation>
    </message>
    <message>
        <source>emul_297</source>
        <translation>Автомобиль закрыт при помощи штатного брелока</translation>
    </message>
    <message>
        <source>emul_298</source>
        <translation>Ключ находится в замке зажигания</translation>
    </message>
    <message>
        <source>emul_299</source>
        <translation>Включено динамичное зажигание 2</translation>
    </message>
    <message>
        <source>emul_300</source>
        <translation>Открыта передняя пассажирская дверь</translation>
    </message>
    <message>
        <source>emul_301</source>
        <translation>Открыты задние пассажирские двери</translation>
    </message>
    <message>
        <source>emul_293</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>emul_302</source>
        <translation>Открыта дверь водителя</translation>
    </message>
    <message>
        <source>emul_303</source>
        <translation>Открыты двери пассажира</translation>
    </message>
    <message>
        <source>emul_304</source>
        <translation>Открыт багажник</translation>
    </message>
    <message>
        <source>emul_305</source>
        <translation>Открыт капот</translation>
    </message>
    <message>
        <source>emul_306</source>
        <translation>Затянут рычаг ручного тормоза</translation>
    </message>
    <message>
        <source>emul_307</source>
        <translation>Нажат ножной тормоз</translation>
    </message>
    <message>
        <source>emul_308</source>
        <translation>Двигатель работает</translation>
    </message>
    <message>
        <source>emul_309</source>
        <translation>Webasto</translation>
    </message>
    <message>
        <source>emul_310</source>
        <translation>Состояние ламп индикации неисправностей</translation>
    </message>
    <message>
        <source>emul_311</source>
        <translation>Диагностический код неисправности</translation>
    </message>
    <message>
        <source>emul_128</source>
        <translation>Контроллеры аварии</translation>
    </message>
    <message>
        <source>emul_320</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>emul_321</source>
        <translation>Давление / уровень масла</translation>
    </message>
    <message>
        <source>emul_322</source>
        <translation>Температура / уровень хладагента</translation>
    </message>
    <message>
        <source>emul_323</source>
        <translation>Система ручного тормоза</translation>
    </message>
    <message>
        <source>emul_324</source>
        <translation>Зарядка батареи</translation>
    </message>
    <message>
        <source>emul_325</source>
        <translation>AIRBAG (подушка безопасности)</translation>
    </message>
    <message>
        <source>emul_326</source>
        <translation>Проверьте двигатель</translation>
    </message>
    <message>
        <source>emul_327</source>
        <translation>Неисправность освещения</translation>
    </message>
    <message>
        <source>emul_328</source>
        <translation>Низкое давление воздуха в шине</translation>
    </message>
    <message>
        <source>emul_329</source>
        <translation>Изношенные тормозные колодки</translation>
    </message>
    <message>
        <source>emul_330</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>emul_331</source>
        <translation>ABS (антиблокировочная система)</translation>
    </message>
    <message>
        <source>emul_332</source>
        <translation>Низкий уровень топлива</translation>
    </message>
    <message>
        <source>emul_333</source>
        <translation>Приближающееся сервисное обслуживание</translation>
    </message>
    <message>
        <source>emul_334</source>
        <translation>ESP (электронный регулятор устойчивости)</translation>
    </message>
    <message>
        <source>emul_335</source>
        <translation>Индикатор запальной свечи</translation>
    </message>
    <message>
        <source>emul_336</source>
        <translation>FAP (фильтр макрочастиц)</translation>
    </message>
    <message>
        <source>emul_337</source>
        <translation>EPC (электрическая регулировка давления)</translation>
    </message>
    <message>
        <source>emul_338</source>
        <translation>Габаритные огни</translation>
    </message>
    <message>
        <source>emul_339</source>
        <translation>Ближний свет фар</translation>
    </message>
    <message>
        <source>emul_340</source>
        <translation>Дальний свет фар</translation>
    </message>
    <message>
        <source>emul_341</source>
        <translation>Готовность начать движение</translation>
    </message>
    <message>
        <source>emul_342</source>
        <translation>Круиз-контроль</translation>
    </message>
    <message>
        <source>emul_343</source>
        <translation>Ретардер автоматический</translation>
    </message>
    <message>
        <source>emul_344</source>
        <translation>Ретардер ручной</translation>
    </message>
    <message>
        <source>emul_345</source>
        <translation>Кондиционер включен</translation>
    </message>
    <message>
        <source>emul_346</source>
        <translation>Ремень водителя</translation>
    </message>
    <message>
        <source>emul_347</source>
        <translation>Ремень пассажира</translation>
    </message>
    <message>
        <source>emul_287</source>
        <translation>Последнее событие</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Нагрузка на ось</translation>
    </message>
    <message>
        <source>const_013</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>const_014</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Расширенная навигация</translation>
    </message>
    <message>
        <source>emul_349</source>
        <translation>Высокоточная навигация</translation>
    </message>
    <message>
        <source>emul_355</source>
        <translation>Текущая базовая станция</translation>
    </message>
    <message>
        <source>emul_357</source>
        <translation>Идентификатор соты (CellID)</translation>
    </message>
    <message>
        <source>emul_358</source>
        <translation>Код локальной зоны (LAC)</translation>
    </message>
    <message>
        <source>emul_359</source>
        <translation>Код страны (MCC)</translation>
    </message>
    <message>
        <source>emul_360</source>
        <translation>Код сотовой сети (MNC)</translation>
    </message>
    <message>
        <source>emul_361</source>
        <translation>Уровень радиосигнала</translation>
    </message>
    <message>
        <source>emul_125</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>emul_350</source>
        <translation>Валидность</translation>
    </message>
    <message>
        <source>emul_351</source>
        <translation>Кол-во спутников</translation>
    </message>
    <message>
        <source>emul_354</source>
        <translation>Время последних данных полученных от LBS</translation>
    </message>
    <message>
        <source>emul_356</source>
        <translation>Соседняя базовая станция №</translation>
    </message>
    <message>
        <source>emul_363</source>
        <translation>Встроенный акселерометр</translation>
    </message>
    <message>
        <source>emul_364</source>
        <translation>Виртуальные датчики акселерометра</translation>
    </message>
    <message>
        <source>emul_367</source>
        <translation>Угол наклона относительно местной вертикали</translation>
    </message>
    <message>
        <source>emul_368</source>
        <translation>Угол наклона относительно отвесной линии (угол тангажа)</translation>
    </message>
    <message>
        <source>emul_369</source>
        <translation>Угол наклона относительно отвесной линии (угол крена)</translation>
    </message>
    <message>
        <source>emul_362</source>
        <translation>Стиль вождения</translation>
    </message>
    <message>
        <source>emul_145</source>
        <translation>Максимальное значение скорости за период</translation>
    </message>
    <message>
        <source>emul_370</source>
        <translation>Максимальное значение ускорения</translation>
    </message>
    <message>
        <source>emul_371</source>
        <translation>Максимальное значение торможения</translation>
    </message>
    <message>
        <source>emul_372</source>
        <translation>Максимальное значение углового ускорения</translation>
    </message>
    <message>
        <source>emul_144</source>
        <translation>Максимальное значение вертикального ускорения за период</translation>
    </message>
    <message>
        <source>emul_373</source>
        <translation>Приращение к времени</translation>
    </message>
    <message>
        <source>emul_146</source>
        <translation>Длительность превышения порога</translation>
    </message>
    <message>
        <source>emul_374</source>
        <translation>Состояние порогов скорости</translation>
    </message>
    <message>
        <source>emul_376</source>
        <translation>Состояние порогов разгона</translation>
    </message>
    <message>
        <source>emul_377</source>
        <translation>Состояние порогов торможения</translation>
    </message>
    <message>
        <source>emul_378</source>
        <translation>Состояние порогов ускорения влево</translation>
    </message>
    <message>
        <source>emul_379</source>
        <translation>Состояние порогов ускорения вправо</translation>
    </message>
    <message>
        <source>emul_380</source>
        <translation>Состояние порогов вертикального ускорения</translation>
    </message>
    <message>
        <source>emul_365</source>
        <translation>Сработал</translation>
    </message>
    <message>
        <source>emul_366</source>
        <translation>Линейное ускорение ось</translation>
    </message>
    <message>
        <source>emul_375</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>emul_151</source>
        <translation>Состояние установки</translation>
    </message>
    <message>
        <source>emul_381</source>
        <translation>ХОУ на связи</translation>
    </message>
    <message>
        <source>emul_382</source>
        <translation>Дверь открыта</translation>
    </message>
    <message>
        <source>emul_384</source>
        <translation>Температура рефрижератора</translation>
    </message>
    <message>
        <source>emul_385</source>
        <translation>в секции</translation>
    </message>
    <message>
        <source>emul_386</source>
        <translation>установленная</translation>
    </message>
    <message>
        <source>emul_154</source>
        <translation>Температура окружающего воздуха</translation>
    </message>
    <message>
        <source>emul_155</source>
        <translation>Температура ОЖ</translation>
    </message>
    <message>
        <source>emul_156</source>
        <translation>Напряжение аккумулятора</translation>
    </message>
    <message>
        <source>emul_157</source>
        <translation>Сила тока аккумулятора</translation>
    </message>
    <message>
        <source>emul_158</source>
        <translation>Моточасы работы от двигателя</translation>
    </message>
    <message>
        <source>emul_159</source>
        <translation>Моточасы работы от сети</translation>
    </message>
    <message>
        <source>emul_387</source>
        <translation>Количество ошибок</translation>
    </message>
    <message>
        <source>emul_388</source>
        <translation>Код самой важной ошибки</translation>
    </message>
    <message>
        <source>emul_389</source>
        <translation>Код 2й по важности ошибки</translation>
    </message>
    <message>
        <source>emul_390</source>
        <translation>Код 3й по важности ошибки</translation>
    </message>
    <message>
        <source>emul_391</source>
        <translation>Код 4й по важности ошибки</translation>
    </message>
    <message>
        <source>emul_392</source>
        <translation>Код 5й по важности ошибки</translation>
    </message>
    <message>
        <source>emul_393</source>
        <translation>Код 6й по важности ошибки</translation>
    </message>
    <message>
        <source>emul_163</source>
        <translation>Состояние двигателя</translation>
    </message>
    <message>
        <source>emul_394</source>
        <translation>Конфигурация компрессора</translation>
    </message>
    <message>
        <source>emul_383</source>
        <translation>Тип установки</translation>
    </message>
    <message>
        <source>const_015</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>const_016</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>const_017</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Датчики давления в шинах</translation>
    </message>
    <message>
        <source>emul_408</source>
        <translation>№ датчика</translation>
    </message>
    <message>
        <source>emul_409</source>
        <translation>№ колеса</translation>
    </message>
    <message>
        <source>emul_410</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Счетчики пассажиропотока</translation>
    </message>
    <message>
        <source>emul_411</source>
        <translation>Счетчик</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Данные от тахографа</translation>
    </message>
    <message>
        <source>emul_427</source>
        <translation>Зажигание</translation>
    </message>
    <message>
        <source>emul_428</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>emul_429</source>
        <translation>Режим «Паром / Поезд»</translation>
    </message>
    <message>
        <source>emul_430</source>
        <translation>Режим «Неприменимо»</translation>
    </message>
    <message>
        <source>emul_431</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Дисплей водителя</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Автоинформатор</translation>
    </message>
    <message>
        <source>emul_448</source>
        <translation>Автоинформатор включен</translation>
    </message>
    <message>
        <source>emul_449</source>
        <translation>Объект в геозоне</translation>
    </message>
    <message>
        <source>emul_450</source>
        <translation>Геозона соответствует маршруту</translation>
    </message>
    <message>
        <source>emul_451</source>
        <translation>Ошибка на маршруте</translation>
    </message>
    <message>
        <source>emul_452</source>
        <translation>Ошибка при работе с SD-картой</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>emul_453</source>
        <translation>Камера доступна</translation>
    </message>
    <message>
        <source>emul_454</source>
        <translation>Автоматическая съемка включена</translation>
    </message>
    <message>
        <source>emul_187</source>
        <translation>Внешний датчик угла наклона</translation>
    </message>
    <message>
        <source>emul_199</source>
        <translation>Информация о нахождении в геозонах</translation>
    </message>
    <message>
        <source>emul_412</source>
        <translation>Активность водителя</translation>
    </message>
    <message>
        <source>emul_413</source>
        <translation>Карта водителя</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Одометр</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Текущее состояние водителя</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Индекс последнего сообщения</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>ID последней геозоны</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>ID последней остановки</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>ID текущего маршрута</translation>
    </message>
    <message>
        <source>emul_457</source>
        <translation>Отклонение по оси</translation>
    </message>
    <message>
        <source>emul_458</source>
        <translation>Геозона</translation>
    </message>
    <message>
        <source>emul_205</source>
        <translation>Параметры 1 байт</translation>
    </message>
    <message>
        <source>emul_207</source>
        <translation>Параметры 2 байта</translation>
    </message>
    <message>
        <source>emul_209</source>
        <translation>Параметры 4 байта</translation>
    </message>
    <message>
        <source>emul_211</source>
        <translation>Параметры 8 байт</translation>
    </message>
    <message>
        <source>emul_206</source>
        <translation>№</translation>
    </message>
    <message>
        <source>emul_208</source>
        <translation>№</translation>
    </message>
    <message>
        <source>emul_210</source>
        <translation>№</translation>
    </message>
    <message>
        <source>emul_212</source>
        <translation>№</translation>
    </message>
    <message>
        <source>emul_460</source>
        <translation>Содержимое динамической части</translation>
    </message>
    <message>
        <source>emul_461</source>
        <translation>Ключ ТМ</translation>
    </message>
    <message>
        <source>emul_258</source>
        <translation>Датчики</translation>
    </message>
    <message>
        <source>emul_267</source>
        <translation>Датчики расхода и уровня топлива</translation>
    </message>
    <message>
        <source>emul_348</source>
        <translation>Доп. навигация</translation>
    </message>
    <message>
        <source>emul_149</source>
        <translation>Рефрижераторная установка</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>emul_204</source>
        <translation>Пользовательские параметры</translation>
    </message>
    <message>
        <source>emul_459</source>
        <translation>Доп. пакет</translation>
    </message>
    <message>
        <source>emul_216</source>
        <translation>Снят с охраны</translation>
    </message>
    <message>
        <source>emul_217</source>
        <translation>Под охраной</translation>
    </message>
    <message>
        <source>emul_218</source>
        <translation>Сервисный режим</translation>
    </message>
    <message>
        <source>emul_219</source>
        <translation>Режим хранения</translation>
    </message>
    <message>
        <source>emul_220</source>
        <translation>Нет глушения</translation>
    </message>
    <message>
        <source>emul_221</source>
        <translation>Подозрение на глушение</translation>
    </message>
    <message>
        <source>emul_222</source>
        <translation>Глушение обнаружено</translation>
    </message>
    <message>
        <source>emul_240</source>
        <translation>Домашняя</translation>
    </message>
    <message>
        <source>emul_241</source>
        <translation>Роуминг</translation>
    </message>
    <message>
        <source>emul_250</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>emul_274</source>
        <translation>Холостой ход</translation>
    </message>
    <message>
        <source>emul_275</source>
        <translation>Номинальный режим</translation>
    </message>
    <message>
        <source>emul_276</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>emul_277</source>
        <translation>Накрутка</translation>
    </message>
    <message>
        <source>emul_278</source>
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>emul_279</source>
        <translation>Вмешательство</translation>
    </message>
    <message>
        <source>emul_288</source>
        <translation>Нет события</translation>
    </message>
    <message>
        <source>emul_289</source>
        <translation>Автомобиль закрыт </translation>
    </message>
    <message>
        <source>emul_290</source>
        <translation>Автомобиль открыт </translation>
    </message>
    <message>
        <source>emul_291</source>
        <translation>Багажник открыт </translation>
    </message>
    <message>
        <source>emul_292</source>
        <translation>Cигнал перепостановки</translation>
    </message>
    <message>
        <source>emul_294</source>
        <translation>Режим экономии энергии </translation>
    </message>
    <message>
        <source>emul_312</source>
        <translation>Горит лампа индикации неисправности</translation>
    </message>
    <message>
        <source>emul_313</source>
        <translation>Горит красная лампа «Stop»</translation>
    </message>
    <message>
        <source>emul_314</source>
        <translation>Горит желтая лампа «Предупреждение»</translation>
    </message>
    <message>
        <source>emul_315</source>
        <translation>Горит лампа «Защита»</translation>
    </message>
    <message>
        <source>emul_316</source>
        <translation>Мигает лампа неисправности</translation>
    </message>
    <message>
        <source>emul_317</source>
        <translation>Мигает красная лампа «Stop»</translation>
    </message>
    <message>
        <source>emul_318</source>
        <translation>Мигает желтая лампа «Предупреждение»</translation>
    </message>
    <message>
        <source>emul_319</source>
        <translation>Мигает лампа «Защита»</translation>
    </message>
    <message>
        <source>emul_352</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>emul_353</source>
        <translation>да</translation>
    </message>
    <message>
        <source>emul_395</source>
        <translation>Неизвестная</translation>
    </message>
    <message>
        <source>emul_396</source>
        <translation>ThermoKing серии SLX</translation>
    </message>
    <message>
        <source>emul_397</source>
        <translation>нет данных</translation>
    </message>
    <message>
        <source>emul_398</source>
        <translation>двигатель выключен</translation>
    </message>
    <message>
        <source>emul_399</source>
        <translation>нагрев</translation>
    </message>
    <message>
        <source>emul_400</source>
        <translation>охлаждение</translation>
    </message>
    <message>
        <source>emul_401</source>
        <translation>оттайка</translation>
    </message>
    <message>
        <source>emul_402</source>
        <translation>оборотов нет, двигатель остановлен</translation>
    </message>
    <message>
        <source>emul_403</source>
        <translation>работает дизель, малые обороты</translation>
    </message>
    <message>
        <source>emul_404</source>
        <translation>работает дизель, высокие обороты</translation>
    </message>
    <message>
        <source>emul_405</source>
        <translation>Работает от сети</translation>
    </message>
    <message>
        <source>emul_406</source>
        <translation>режим с остановкой двигателя</translation>
    </message>
    <message>
        <source>emul_407</source>
        <translation>режим постоянной работы</translation>
    </message>
    <message>
        <source>emul_414</source>
        <translation>Отключен</translation>
    </message>
    <message>
        <source>emul_415</source>
        <translation>Водитель</translation>
    </message>
    <message>
        <source>emul_416</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>emul_417</source>
        <translation>Контролер</translation>
    </message>
    <message>
        <source>emul_418</source>
        <translation>Предприятие</translation>
    </message>
    <message>
        <source>emul_419</source>
        <translation>Экипаж</translation>
    </message>
    <message>
        <source>emul_420</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>emul_421</source>
        <translation>Готовность</translation>
    </message>
    <message>
        <source>emul_422</source>
        <translation>Управление ТС</translation>
    </message>
    <message>
        <source>emul_423</source>
        <translation>Нет карты</translation>
    </message>
    <message>
        <source>emul_424</source>
        <translation>Не авторизована</translation>
    </message>
    <message>
        <source>emul_425</source>
        <translation>Авторизована</translation>
    </message>
    <message>
        <source>emul_426</source>
        <translation>Не удалось извлечь</translation>
    </message>
    <message>
        <source>emul_017</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>emul_432</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>emul_433</source>
        <translation>На вызове</translation>
    </message>
    <message>
        <source>emul_434</source>
        <translation>В рейсе</translation>
    </message>
    <message>
        <source>emul_435</source>
        <translation>Свободен</translation>
    </message>
    <message>
        <source>emul_436</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>emul_437</source>
        <translation>Возвращение</translation>
    </message>
    <message>
        <source>emul_438</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>emul_439</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>emul_440</source>
        <translation>Готовность</translation>
    </message>
    <message>
        <source>emul_441</source>
        <translation>Обед</translation>
    </message>
    <message>
        <source>emul_442</source>
        <translation>Отдых</translation>
    </message>
    <message>
        <source>emul_443</source>
        <translation>Ремонт</translation>
    </message>
    <message>
        <source>emul_444</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>emul_445</source>
        <translation>Разгрузка</translation>
    </message>
    <message>
        <source>emul_446</source>
        <translation>Поломка</translation>
    </message>
    <message>
        <source>emul_447</source>
        <translation>ДТП</translation>
    </message>
    <message>
        <source>emul_455</source>
        <translation>Штатный</translation>
    </message>
    <message>
        <source>emul_456</source>
        <translation>Нет места на карте</translation>
    </message>
</context>
<!-- end editor-taru3 -->

</TS>
