<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<!-- Each subsystem keeps its contexts between its own markers. -->

<!-- begin records -->
<!-- end records -->

<!-- begin protocol -->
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
<!-- end emulation-player -->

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
<!-- end editor-taru2 -->

<!-- begin editor-taru3 -->
<!-- end editor-taru3 -->

</TS>
