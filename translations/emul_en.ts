<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<!-- Each subsystem keeps its contexts between its own markers. -->

<!-- begin records -->
<!-- end records -->

<!-- begin protocol -->
<context>
    <name>Qor_SocketTaru</name>
    <message>
        <source>emul_028</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>emul_468</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>emul_471</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>emul_472</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>emul_475</source>
        <translation>Csd checksum error</translation>
    </message>
    <message>
        <source>emul_476</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>emul_477</source>
        <translation>Ping answer</translation>
    </message>
    <message>
        <source>emul_478</source>
        <translation>Transport header</translation>
    </message>
    <message>
        <source>emul_535</source>
        <translation>The connection was cut with %1 bytes not sent</translation>
    </message>
    <message>
        <source>emul_536</source>
        <translation>The server is not reading: %1 bytes wait to be sent; sending waits until it reads</translation>
    </message>
</context>
<!-- end protocol -->

<!-- begin structure -->
<context>
    <name>QOR_FormSettingsTARU</name>
    <message>
        <source>const_002</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>const_004</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>const_005</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>emul_049</source>
        <translation>TARU structure settings</translation>
    </message>
    <message>
        <source>emul_050</source>
        <translation>TARU structure number:</translation>
    </message>
    <message>
        <source>emul_051</source>
        <translation>Size of the telemetry buffer sent</translation>
    </message>
    <message>
        <source>emul_052</source>
        <translation>maximum</translation>
    </message>
</context>
<context>
    <name>QOR_FormSetTaru1</name>
    <message>
        <source>emul_053</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_054</source>
        <translation>Record number</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Event time</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Function module status</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>GSM level</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Engine hours</translation>
    </message>
    <message>
        <source>emul_062</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>emul_063</source>
        <translation>Control lines 1 (outputs)</translation>
    </message>
    <message>
        <source>emul_064</source>
        <translation>Control lines 2 (outputs)</translation>
    </message>
    <message>
        <source>emul_065</source>
        <translation>Discrete sensors 1 (inputs)</translation>
    </message>
    <message>
        <source>emul_066</source>
        <translation>Discrete sensors 2 (inputs)</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>emul_070</source>
        <translation>Frequency sensors</translation>
    </message>
    <message>
        <source>emul_071</source>
        <translation>Frequency sensor</translation>
    </message>
    <message>
        <source>emul_073</source>
        <translation>Pulse counters</translation>
    </message>
    <message>
        <source>emul_074</source>
        <translation>Pulse counter</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>emul_078</source>
        <translation>Analog inputs</translation>
    </message>
    <message>
        <source>emul_079</source>
        <translation>Analog input voltage</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>emul_082</source>
        <translation>Receiver state</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>emul_084</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Last path segment</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Last segment time</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Total mileage</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Axle load</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Diesel filter fluid level</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Accelerator pedal position</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Brake pedal position</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Total engine running time</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Time to service</translation>
    </message>
</context>
<context>
    <name>QOR_FormSetTaru2</name>
    <message>
        <source>emul_053</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_054</source>
        <translation>Record number</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Event time</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Function module status</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>GSM level</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Engine hours</translation>
    </message>
    <message>
        <source>emul_063</source>
        <translation>Control lines 1 (outputs)</translation>
    </message>
    <message>
        <source>emul_064</source>
        <translation>Control lines 2 (outputs)</translation>
    </message>
    <message>
        <source>emul_065</source>
        <translation>Discrete sensors 1 (inputs)</translation>
    </message>
    <message>
        <source>emul_066</source>
        <translation>Discrete sensors 2 (inputs)</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>emul_070</source>
        <translation>Frequency sensors</translation>
    </message>
    <message>
        <source>emul_071</source>
        <translation>Frequency sensor</translation>
    </message>
    <message>
        <source>emul_073</source>
        <translation>Pulse counters</translation>
    </message>
    <message>
        <source>emul_074</source>
        <translation>Pulse counter</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>emul_078</source>
        <translation>Analog inputs</translation>
    </message>
    <message>
        <source>emul_079</source>
        <translation>Analog input voltage</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>emul_082</source>
        <translation>Receiver state</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>emul_084</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Last path segment</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Last segment time</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Total mileage</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Axle load</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Diesel filter fluid level</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Accelerator pedal position</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Brake pedal position</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Total engine running time</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Time to service</translation>
    </message>
    <message>
        <source>emul_106</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Extended navigation</translation>
    </message>
    <message>
        <source>emul_111</source>
        <translation>Navigation information</translation>
    </message>
    <message>
        <source>emul_112</source>
        <translation>Error information</translation>
    </message>
    <message>
        <source>emul_113</source>
        <translation>High-precision receiver state</translation>
    </message>
    <message>
        <source>emul_114</source>
        <translation>High-precision receiver coordinates</translation>
    </message>
    <message>
        <source>emul_115</source>
        <translation>High-precision receiver altitude</translation>
    </message>
    <message>
        <source>emul_116</source>
        <translation>High-precision receiver course</translation>
    </message>
    <message>
        <source>emul_117</source>
        <translation>High-precision receiver speed</translation>
    </message>
    <message>
        <source>emul_118</source>
        <translation>LBS</translation>
    </message>
    <message>
        <source>emul_119</source>
        <translation>LBS information</translation>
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
        <translation>Tachograph</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Tachograph data</translation>
    </message>
    <message>
        <source>emul_132</source>
        <translation>Driver activity and card slot state</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>emul_134</source>
        <translation>State flags</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>emul_136</source>
        <translation>Accelerometer</translation>
    </message>
    <message>
        <source>emul_137</source>
        <translation>Linear acceleration</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Passenger counters</translation>
    </message>
    <message>
        <source>emul_180</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>emul_181</source>
        <translation>door</translation>
    </message>
    <message>
        <source>emul_182</source>
        <translation>doors</translation>
    </message>
    <message>
        <source>emul_183</source>
        <translation>doors</translation>
    </message>
    <message>
        <source>emul_184</source>
        <translation>sensors</translation>
    </message>
    <message>
        <source>emul_185</source>
        <translation>sensors</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Tyre pressure sensors</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>emul_190</source>
        <translation>Camera status</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Driver display</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Current driver state</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Last message index</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Auto-announcer</translation>
    </message>
    <message>
        <source>emul_195</source>
        <translation>Auto-announcer status</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>Last geozone ID</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>Last stop ID</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>Current route ID</translation>
    </message>
    <message>
        <source>emul_213</source>
        <translation>Time increment since the previous record</translation>
    </message>
    <message>
        <source>emul_214</source>
        <translation>Acceleration vector magnitude</translation>
    </message>
    <message>
        <source>emul_215</source>
        <translation>Maximum accelerations over the period</translation>
    </message>
</context>
<!-- end structure -->

<!-- begin structure-taru3 -->
<context>
    <name>QOR_FormSetTaru3</name>
    <message>
        <source>emul_053</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_054</source>
        <translation>Record number</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Event time</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Function module status</translation>
    </message>
    <message>
        <source>emul_059</source>
        <translation>Connection status</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>GSM level</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Engine hours</translation>
    </message>
    <message>
        <source>emul_063</source>
        <translation>Control lines 1 (outputs)</translation>
    </message>
    <message>
        <source>emul_064</source>
        <translation>Control lines 2 (outputs)</translation>
    </message>
    <message>
        <source>emul_065</source>
        <translation>Discrete sensors 1 (inputs)</translation>
    </message>
    <message>
        <source>emul_066</source>
        <translation>Discrete sensors 2 (inputs)</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>emul_070</source>
        <translation>Frequency sensors</translation>
    </message>
    <message>
        <source>emul_071</source>
        <translation>Frequency sensor</translation>
    </message>
    <message>
        <source>emul_073</source>
        <translation>Pulse counters</translation>
    </message>
    <message>
        <source>emul_074</source>
        <translation>Pulse counter</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>emul_078</source>
        <translation>Analog inputs</translation>
    </message>
    <message>
        <source>emul_079</source>
        <translation>Analog input voltage</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>emul_082</source>
        <translation>Receiver state</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>emul_084</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Last path segment</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Last segment time</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Total mileage</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Axle load</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Diesel filter fluid level</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Accelerator pedal position</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Brake pedal position</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Total engine running time</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Time to service</translation>
    </message>
    <message>
        <source>emul_106</source>
        <translation>Current state</translation>
    </message>
    <message>
        <source>emul_107</source>
        <translation>Discrete sensors</translation>
    </message>
    <message>
        <source>emul_108</source>
        <translation>Extra engine hours (running without load)</translation>
    </message>
    <message>
        <source>emul_109</source>
        <translation>Extra engine hours (running under load)</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Extended navigation</translation>
    </message>
    <message>
        <source>emul_111</source>
        <translation>Navigation information</translation>
    </message>
    <message>
        <source>emul_112</source>
        <translation>Error information</translation>
    </message>
    <message>
        <source>emul_113</source>
        <translation>High-precision receiver state</translation>
    </message>
    <message>
        <source>emul_114</source>
        <translation>High-precision receiver coordinates</translation>
    </message>
    <message>
        <source>emul_115</source>
        <translation>High-precision receiver altitude</translation>
    </message>
    <message>
        <source>emul_116</source>
        <translation>High-precision receiver course</translation>
    </message>
    <message>
        <source>emul_117</source>
        <translation>High-precision receiver speed</translation>
    </message>
    <message>
        <source>emul_118</source>
        <translation>LBS</translation>
    </message>
    <message>
        <source>emul_119</source>
        <translation>LBS information</translation>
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
        <translation>Level</translation>
    </message>
    <message>
        <source>emul_123</source>
        <translation>Level and &lt;br&gt;temperature</translation>
    </message>
    <message>
        <source>emul_124</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>emul_125</source>
        <translation>State</translation>
    </message>
    <message>
        <source>emul_126</source>
        <translation>Safety state flags</translation>
    </message>
    <message>
        <source>emul_127</source>
        <translation>Safety state events</translation>
    </message>
    <message>
        <source>emul_128</source>
        <translation>Crash controllers</translation>
    </message>
    <message>
        <source>emul_129</source>
        <translation>Fault information</translation>
    </message>
    <message>
        <source>emul_130</source>
        <translation>Tachograph</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Tachograph data</translation>
    </message>
    <message>
        <source>emul_132</source>
        <translation>Driver activity and card slot state</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>emul_134</source>
        <translation>State flags</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>emul_136</source>
        <translation>Accelerometer</translation>
    </message>
    <message>
        <source>emul_137</source>
        <translation>Linear acceleration</translation>
    </message>
    <message>
        <source>emul_138</source>
        <translation>State of the virtual sensors SH1...SH4</translation>
    </message>
    <message>
        <source>emul_139</source>
        <translation>Tilt angle from the local vertical (by sensor SH4)</translation>
    </message>
    <message>
        <source>emul_140</source>
        <translation>Tilt angles from the plumb line</translation>
    </message>
    <message>
        <source>emul_141</source>
        <translation>Driving quality</translation>
    </message>
    <message>
        <source>emul_142</source>
        <translation>Time increment since the previous record</translation>
    </message>
    <message>
        <source>emul_143</source>
        <translation>Maximum accelerations (speeding up, braking, lateral) over the period</translation>
    </message>
    <message>
        <source>emul_144</source>
        <translation>Maximum vertical acceleration over the period</translation>
    </message>
    <message>
        <source>emul_145</source>
        <translation>Maximum speed over the period</translation>
    </message>
    <message>
        <source>emul_146</source>
        <translation>Duration above the threshold</translation>
    </message>
    <message>
        <source>emul_147</source>
        <translation>Speed threshold state</translation>
    </message>
    <message>
        <source>emul_148</source>
        <translation>Acceleration threshold state</translation>
    </message>
    <message>
        <source>emul_149</source>
        <translation>Refrigeration unit</translation>
    </message>
    <message>
        <source>emul_150</source>
        <translation>Refrigeration unit data</translation>
    </message>
    <message>
        <source>emul_151</source>
        <translation>Unit state</translation>
    </message>
    <message>
        <source>emul_152</source>
        <translation>Refrigerator temperature in section</translation>
    </message>
    <message>
        <source>emul_153</source>
        <translation>Set temperature</translation>
    </message>
    <message>
        <source>emul_154</source>
        <translation>Ambient air temperature</translation>
    </message>
    <message>
        <source>emul_155</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_156</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>emul_157</source>
        <translation>Battery current</translation>
    </message>
    <message>
        <source>emul_158</source>
        <translation>Running hours on the engine</translation>
    </message>
    <message>
        <source>emul_159</source>
        <translation>Running hours on mains power</translation>
    </message>
    <message>
        <source>emul_160</source>
        <translation>Error count + code of the most important error</translation>
    </message>
    <message>
        <source>emul_161</source>
        <translation>Codes of the 2nd and 3rd most important errors</translation>
    </message>
    <message>
        <source>emul_162</source>
        <translation>Codes of the 4th, 5th and 6th most important errors</translation>
    </message>
    <message>
        <source>emul_163</source>
        <translation>Engine state</translation>
    </message>
    <message>
        <source>emul_164</source>
        <translation>Processor configuration</translation>
    </message>
    <message>
        <source>emul_165</source>
        <translation>Fuel flow sensor</translation>
    </message>
    <message>
        <source>emul_166</source>
        <translation>Fuel flow sensor data</translation>
    </message>
    <message>
        <source>emul_167</source>
        <translation>Sensor status</translation>
    </message>
    <message>
        <source>emul_168</source>
        <translation>Fault information</translation>
    </message>
    <message>
        <source>emul_169</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_170</source>
        <translation>Trip fuel consumption</translation>
    </message>
    <message>
        <source>emul_171</source>
        <translation>Current flow rate</translation>
    </message>
    <message>
        <source>emul_172</source>
        <translation>Total fuel volume of the "Supply" chamber</translation>
    </message>
    <message>
        <source>emul_173</source>
        <translation>Flow rate of the "Supply" chamber</translation>
    </message>
    <message>
        <source>emul_174</source>
        <translation>Temperature of the "Supply" chamber</translation>
    </message>
    <message>
        <source>emul_175</source>
        <translation>Total fuel volume of the "Return" chamber</translation>
    </message>
    <message>
        <source>emul_176</source>
        <translation>Flow rate of the "Return" chamber</translation>
    </message>
    <message>
        <source>emul_177</source>
        <translation>Temperature of the "Return" chamber</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Passenger counters</translation>
    </message>
    <message>
        <source>emul_180</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>emul_181</source>
        <translation>door</translation>
    </message>
    <message>
        <source>emul_182</source>
        <translation>doors</translation>
    </message>
    <message>
        <source>emul_183</source>
        <translation>doors</translation>
    </message>
    <message>
        <source>emul_184</source>
        <translation>sensors</translation>
    </message>
    <message>
        <source>emul_185</source>
        <translation>sensors</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Tyre pressure sensors</translation>
    </message>
    <message>
        <source>emul_187</source>
        <translation>External tilt sensor</translation>
    </message>
    <message>
        <source>emul_188</source>
        <translation>Deviations along the axes</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>emul_190</source>
        <translation>Camera status</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Driver display</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Current driver state</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Last message index</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Auto-announcer</translation>
    </message>
    <message>
        <source>emul_195</source>
        <translation>Auto-announcer status</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>Last geozone ID</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>Last stop ID</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>Current route ID</translation>
    </message>
    <message>
        <source>emul_199</source>
        <translation>Presence in geofences</translation>
    </message>
    <message>
        <source>emul_200</source>
        <translation>High-precision temperature sensors</translation>
    </message>
    <message>
        <source>emul_201</source>
        <translation>High-precision temperature sensor</translation>
    </message>
    <message>
        <source>emul_202</source>
        <translation>High-precision humidity sensors</translation>
    </message>
    <message>
        <source>emul_203</source>
        <translation>High-precision humidity sensor</translation>
    </message>
    <message>
        <source>emul_204</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <source>emul_205</source>
        <translation>1-byte parameters</translation>
    </message>
    <message>
        <source>emul_206</source>
        <translation>1-byte parameter No.</translation>
    </message>
    <message>
        <source>emul_207</source>
        <translation>2-byte parameters</translation>
    </message>
    <message>
        <source>emul_208</source>
        <translation>2-byte parameter No.</translation>
    </message>
    <message>
        <source>emul_209</source>
        <translation>4-byte parameters</translation>
    </message>
    <message>
        <source>emul_210</source>
        <translation>4-byte parameter No.</translation>
    </message>
    <message>
        <source>emul_211</source>
        <translation>8-byte parameters</translation>
    </message>
    <message>
        <source>emul_212</source>
        <translation>8-byte parameter No.</translation>
    </message>
</context>
<!-- end structure-taru3 -->

<!-- begin shell -->
<context>
    <name>QOR_TARU_Emulator</name>
    <message>
        <source>emul_001</source>
        <translation>Emulator TARU   ver. 2.0.0</translation>
    </message>
    <message>
        <source>emul_002</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>emul_003</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>emul_004</source>
        <translation>Structure settings</translation>
    </message>
    <message>
        <source>emul_005</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>emul_007</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>emul_465</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>emul_466</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>emul_530</source>
        <translation>Settings not written: the file %1 could not be parsed or written</translation>
    </message>
    <message>
        <source>emul_532</source>
        <translation>The settings file %1 could not be read: default values are in use</translation>
    </message>
</context>
<context>
    <name>Main_Widget_Start</name>
    <message>
        <source>emul_008</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>emul_009</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>emul_010</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>emul_011</source>
        <translation>Ping the server every </translation>
    </message>
    <message>
        <source>emul_012</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>emul_013</source>
        <translation>Device IMEI</translation>
    </message>
    <message>
        <source>emul_014</source>
        <translation>Message preamble</translation>
    </message>
    <message>
        <source>emul_015</source>
        <translation>Dispatch centre ID</translation>
    </message>
    <message>
        <source>emul_016</source>
        <translation>Object ID</translation>
    </message>
    <message>
        <source>emul_017</source>
        <translation>Work mode</translation>
    </message>
    <message>
        <source>emul_018</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>emul_019</source>
        <translation>From file</translation>
    </message>
    <message>
        <source>emul_020</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>emul_021</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>const_001</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>Main_Widget_Log</name>
    <message>
        <source>emul_027</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>emul_028</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>const_002</source>
        <translation>bytes</translation>
    </message>
</context>
<context>
    <name>QOR_DocWidgetTitleBar</name>
    <message>
        <source>emul_022</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>emul_023</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>emul_024</source>
        <translation>Clear the log</translation>
    </message>
</context>
<!-- end shell -->

<!-- begin emulation-manual -->
<context>
    <name>Taru_Widget_Emul</name>
    <message>
        <source>emul_501</source>
        <translation>Send packet</translation>
    </message>
    <message>
        <source>emul_502</source>
        <translation>Send current state</translation>
    </message>
    <message>
        <source>emul_503</source>
        <translation>Send extended packet</translation>
    </message>
    <message>
        <source>emul_504</source>
        <translation>Send packets</translation>
    </message>
    <message>
        <source>emul_505</source>
        <translation>Send extended packets</translation>
    </message>
    <message>
        <source>emul_506</source>
        <translation>number of packets</translation>
    </message>
</context>
<!-- end emulation-manual -->

<!-- begin emulation-player -->
<context>
    <name>Taru_Widget_File</name>
    <message>
        <source>emul_029</source>
        <translation>Select a TMI file</translation>
    </message>
    <message>
        <source>emul_030</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>emul_031</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>emul_032</source>
        <translation>Number of TMI points</translation>
    </message>
    <message>
        <source>emul_033</source>
        <translation>Total track time (s)</translation>
    </message>
    <message>
        <source>emul_034</source>
        <translation>First point</translation>
    </message>
    <message>
        <source>emul_035</source>
        <translation>Last point</translation>
    </message>
    <message>
        <source>emul_036</source>
        <translation>Track player</translation>
    </message>
    <message>
        <source>emul_037</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>emul_038</source>
        <translation>Recorded interval between points</translation>
    </message>
    <message>
        <source>emul_039</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>emul_040</source>
        <translation>Fixed interval between points</translation>
    </message>
    <message>
        <source>emul_041</source>
        <translation>Delay between points</translation>
    </message>
    <message>
        <source>emul_042</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>emul_043</source>
        <translation>Replace the TMI record time with the current UTC time</translation>
    </message>
    <message>
        <source>emul_044</source>
        <translation>Replace the record number, starting with </translation>
    </message>
    <message>
        <source>emul_045</source>
        <translation>Repeat the track</translation>
    </message>
    <message>
        <source>emul_046</source>
        <translation>TMI record</translation>
    </message>
    <message>
        <source>emul_047</source>
        <translation>No file selected</translation>
    </message>
    <message>
        <source>emul_048</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>const_003</source>
        <translation>s</translation>
    </message>
    <message>
        <source>TMI Files (*.xml)</source>
        <translation>TMI Files (*.xml)</translation>
    </message>
    <message>
        <source>emul_531</source>
        <translation>The file %1 holds no track points</translation>
    </message>
</context>
<!-- end emulation-player -->

<!-- begin editor-values -->
<context>
    <name>EditorValues</name>
    <message>
        <source>emul_533</source>
        <translation>Mileage %1 is not a finite number: the mileage box keeps its value %2</translation>
    </message>
    <message>
        <source>emul_534</source>
        <translation>Mileage %1 is not a finite number: the mileage box is held at its limit %2</translation>
    </message>
</context>
<!-- end editor-values -->

<!-- begin editor-taru1 -->
<context>
    <name>QOR_FormTmiTaru1</name>
    <message>
        <source>emul_053</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_223</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>emul_224</source>
        <translation>Record No.</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Event time</translation>
    </message>
    <message>
        <source>emul_072</source>
        <translation>current</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>emul_225</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>emul_226</source>
        <translation>Alarm notification</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Functional modules status</translation>
    </message>
    <message>
        <source>emul_232</source>
        <translation>GSM on</translation>
    </message>
    <message>
        <source>emul_233</source>
        <translation>USB on</translation>
    </message>
    <message>
        <source>emul_235</source>
        <translation>Clock synchronised</translation>
    </message>
    <message>
        <source>emul_237</source>
        <translation>Registered in the cellular network</translation>
    </message>
    <message>
        <source>emul_236</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>emul_238</source>
        <translation>Cellular network</translation>
    </message>
    <message>
        <source>emul_239</source>
        <translation>Engine running</translation>
    </message>
    <message>
        <source>emul_240</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>emul_241</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>GSM level</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Engine hours</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>emul_251</source>
        <translation>Navigation sensor state</translation>
    </message>
    <message>
        <source>emul_252</source>
        <translation>navigation receiver</translation>
    </message>
    <message>
        <source>emul_253</source>
        <translation>valid navigation</translation>
    </message>
    <message>
        <source>emul_254</source>
        <translation>Number of satellites</translation>
    </message>
    <message>
        <source>emul_255</source>
        <translation>Time of the valid coordinates</translation>
    </message>
    <message>
        <source>emul_256</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>emul_257</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Last path segment</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Time of the last segment</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <source>const_006</source>
        <translation>m</translation>
    </message>
    <message>
        <source>const_007</source>
        <translation>km</translation>
    </message>
    <message>
        <source>emul_258</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Main supply</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Backup supply</translation>
    </message>
    <message>
        <source>emul_259</source>
        <translation>at analogue input</translation>
    </message>
    <message>
        <source>const_010</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>emul_260</source>
        <translation>Sensor states</translation>
    </message>
    <message>
        <source>emul_261</source>
        <translation>Discrete inputs</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>emul_462</source>
        <translation>Pulse counter reading</translation>
    </message>
    <message>
        <source>emul_463</source>
        <translation>Fuel level sensor frequency</translation>
    </message>
    <message>
        <source>const_008</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>emul_464</source>
        <translation>Digital sensors</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>emul_265</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_285</source>
        <translation>by volume</translation>
    </message>
    <message>
        <source>emul_286</source>
        <translation>in percent</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Liquid level in the diesel filter</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Total mileage</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Axle load</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Accelerator pedal position</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Brake pedal position</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Total engine running time</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Distance to service</translation>
    </message>
    <message>
        <source>const_011</source>
        <translation>l</translation>
    </message>
    <message>
        <source>const_013</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>const_014</source>
        <translation>kg</translation>
    </message>
</context>
<!-- end editor-taru1 -->

<!-- begin editor-taru2 -->
<context>
    <name>QOR_FormTmiTaru2</name>
    <message>
        <source>emul_223</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>emul_224</source>
        <translation>Record No.</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Event time</translation>
    </message>
    <message>
        <source>emul_072</source>
        <translation>current</translation>
    </message>
    <message>
        <source>emul_053</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>emul_225</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>emul_226</source>
        <translation>Alarm notification</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Functional modules status</translation>
    </message>
    <message>
        <source>emul_232</source>
        <translation>GSM on</translation>
    </message>
    <message>
        <source>emul_233</source>
        <translation>USB on</translation>
    </message>
    <message>
        <source>emul_235</source>
        <translation>Clock synchronised</translation>
    </message>
    <message>
        <source>emul_237</source>
        <translation>Registered in the cellular network</translation>
    </message>
    <message>
        <source>emul_236</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>emul_238</source>
        <translation>Cellular network</translation>
    </message>
    <message>
        <source>emul_239</source>
        <translation>Engine running</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>GSM level</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Engine hours</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>emul_251</source>
        <translation>Navigation sensor state</translation>
    </message>
    <message>
        <source>emul_252</source>
        <translation>navigation receiver</translation>
    </message>
    <message>
        <source>emul_253</source>
        <translation>valid navigation</translation>
    </message>
    <message>
        <source>emul_254</source>
        <translation>Number of satellites</translation>
    </message>
    <message>
        <source>emul_255</source>
        <translation>Time of the valid coordinates</translation>
    </message>
    <message>
        <source>emul_256</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>emul_257</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Last path segment</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Time of the last segment</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <source>const_006</source>
        <translation>m</translation>
    </message>
    <message>
        <source>const_007</source>
        <translation>km</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Main supply</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Backup supply</translation>
    </message>
    <message>
        <source>emul_259</source>
        <translation>at analogue input</translation>
    </message>
    <message>
        <source>const_010</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>emul_260</source>
        <translation>Sensor states</translation>
    </message>
    <message>
        <source>emul_261</source>
        <translation>Discrete inputs</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>emul_462</source>
        <translation>Pulse counter reading</translation>
    </message>
    <message>
        <source>emul_463</source>
        <translation>Fuel level sensor frequency</translation>
    </message>
    <message>
        <source>const_008</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_285</source>
        <translation>by volume</translation>
    </message>
    <message>
        <source>emul_286</source>
        <translation>in percent</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Liquid level in the diesel filter</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Total mileage</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Accelerator pedal position</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Brake pedal position</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Total engine running time</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Distance to service</translation>
    </message>
    <message>
        <source>const_011</source>
        <translation>l</translation>
    </message>
    <message>
        <source>const_013</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>const_014</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Extended navigation</translation>
    </message>
    <message>
        <source>emul_349</source>
        <translation>High-precision navigation</translation>
    </message>
    <message>
        <source>emul_125</source>
        <translation>State</translation>
    </message>
    <message>
        <source>emul_350</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>emul_351</source>
        <translation>Number of satellites</translation>
    </message>
    <message>
        <source>emul_354</source>
        <translation>Time of the last LBS data</translation>
    </message>
    <message>
        <source>emul_355</source>
        <translation>Current base station</translation>
    </message>
    <message>
        <source>emul_357</source>
        <translation>Cell identifier (CellID)</translation>
    </message>
    <message>
        <source>emul_358</source>
        <translation>Location area code (LAC)</translation>
    </message>
    <message>
        <source>emul_359</source>
        <translation>Country code (MCC)</translation>
    </message>
    <message>
        <source>emul_360</source>
        <translation>Network code (MNC)</translation>
    </message>
    <message>
        <source>emul_361</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source>emul_356</source>
        <translation>Neighbouring base station No.</translation>
    </message>
    <message>
        <source>emul_362</source>
        <translation>Driving style</translation>
    </message>
    <message>
        <source>emul_373</source>
        <translation>Time increment</translation>
    </message>
    <message>
        <source>emul_366</source>
        <translation>Linear acceleration, axis</translation>
    </message>
    <message>
        <source>emul_214</source>
        <translation>Acceleration vector magnitude</translation>
    </message>
    <message>
        <source>emul_370</source>
        <translation>Maximum acceleration</translation>
    </message>
    <message>
        <source>emul_371</source>
        <translation>Maximum braking</translation>
    </message>
    <message>
        <source>emul_372</source>
        <translation>Maximum angular acceleration</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Tyre pressure sensors</translation>
    </message>
    <message>
        <source>emul_408</source>
        <translation>Sensor No.</translation>
    </message>
    <message>
        <source>emul_409</source>
        <translation>Wheel No.</translation>
    </message>
    <message>
        <source>emul_410</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>emul_265</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Passenger counters</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Tachograph data</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>emul_412</source>
        <translation>Driver activity</translation>
    </message>
    <message>
        <source>emul_413</source>
        <translation>Driver card</translation>
    </message>
    <message>
        <source>emul_427</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>emul_428</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>emul_429</source>
        <translation>"Ferry / Train" mode</translation>
    </message>
    <message>
        <source>emul_430</source>
        <translation>"Out of scope" mode</translation>
    </message>
    <message>
        <source>emul_431</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Driver display</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Current driver state</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Last message index</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Auto-announcer</translation>
    </message>
    <message>
        <source>emul_448</source>
        <translation>Auto-announcer on</translation>
    </message>
    <message>
        <source>emul_449</source>
        <translation>Object in a geozone</translation>
    </message>
    <message>
        <source>emul_450</source>
        <translation>Geozone matches the route</translation>
    </message>
    <message>
        <source>emul_451</source>
        <translation>Route error</translation>
    </message>
    <message>
        <source>emul_452</source>
        <translation>SD card error</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>Last geozone ID</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>Last stop ID</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>Current route ID</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>emul_453</source>
        <translation>Camera available</translation>
    </message>
    <message>
        <source>emul_454</source>
        <translation>Automatic shooting on</translation>
    </message>
    <message>
        <source>emul_460</source>
        <translation>Content of the dynamic part</translation>
    </message>
    <message>
        <source>emul_461</source>
        <translation>TM key</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Axle load</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>emul_411</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>emul_258</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>emul_464</source>
        <translation>Digital sensors</translation>
    </message>
    <message>
        <source>emul_348</source>
        <translation>Extra navigation</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>emul_459</source>
        <translation>Extra packet</translation>
    </message>
    <message>
        <source>emul_240</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>emul_241</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>emul_352</source>
        <translation>no</translation>
    </message>
    <message>
        <source>emul_353</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>emul_414</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>emul_415</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>emul_416</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>emul_417</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>emul_418</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>emul_419</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>emul_420</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>emul_421</source>
        <translation>Availability</translation>
    </message>
    <message>
        <source>emul_017</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>emul_422</source>
        <translation>Driving</translation>
    </message>
    <message>
        <source>emul_423</source>
        <translation>No card</translation>
    </message>
    <message>
        <source>emul_424</source>
        <translation>Not authorised</translation>
    </message>
    <message>
        <source>emul_425</source>
        <translation>Authorised</translation>
    </message>
    <message>
        <source>emul_426</source>
        <translation>Ejection failed</translation>
    </message>
    <message>
        <source>emul_432</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>emul_433</source>
        <translation>On call</translation>
    </message>
    <message>
        <source>emul_434</source>
        <translation>On a trip</translation>
    </message>
    <message>
        <source>emul_435</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>emul_436</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>emul_437</source>
        <translation>Returning</translation>
    </message>
    <message>
        <source>emul_293</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>emul_438</source>
        <translation>At work</translation>
    </message>
    <message>
        <source>emul_439</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>emul_440</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>emul_441</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>emul_442</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>emul_443</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>emul_444</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>emul_445</source>
        <translation>Unloading</translation>
    </message>
    <message>
        <source>emul_446</source>
        <translation>Breakdown</translation>
    </message>
    <message>
        <source>emul_447</source>
        <translation>Accident</translation>
    </message>
    <message>
        <source>emul_455</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>emul_456</source>
        <translation>No room on the card</translation>
    </message>
</context>
<!-- end editor-taru2 -->

<!-- begin editor-taru3 -->
<context>
    <name>QOR_FormTmiTaru3</name>
    <message>
        <source>emul_223</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>emul_224</source>
        <translation>Record No.</translation>
    </message>
    <message>
        <source>emul_055</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>emul_056</source>
        <translation>Event time</translation>
    </message>
    <message>
        <source>emul_072</source>
        <translation>current</translation>
    </message>
    <message>
        <source>emul_053</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>emul_057</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>emul_225</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>emul_226</source>
        <translation>Alarm notification</translation>
    </message>
    <message>
        <source>emul_227</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>emul_228</source>
        <translation>Evacuation</translation>
    </message>
    <message>
        <source>emul_229</source>
        <translation>Energy saving mode</translation>
    </message>
    <message>
        <source>emul_230</source>
        <translation>Accelerometer calibration</translation>
    </message>
    <message>
        <source>emul_231</source>
        <translation>Case opened</translation>
    </message>
    <message>
        <source>emul_232</source>
        <translation>GSM on</translation>
    </message>
    <message>
        <source>emul_233</source>
        <translation>USB on</translation>
    </message>
    <message>
        <source>emul_234</source>
        <translation>High-precision receiver</translation>
    </message>
    <message>
        <source>emul_235</source>
        <translation>Clock synchronised</translation>
    </message>
    <message>
        <source>emul_236</source>
        <translation>SIM card</translation>
    </message>
    <message>
        <source>emul_237</source>
        <translation>Registered in the cellular network</translation>
    </message>
    <message>
        <source>emul_238</source>
        <translation>Cellular network</translation>
    </message>
    <message>
        <source>emul_239</source>
        <translation>Engine running</translation>
    </message>
    <message>
        <source>emul_243</source>
        <translation>GNSS jamming</translation>
    </message>
    <message>
        <source>emul_244</source>
        <translation>GNSS coordinate averaging</translation>
    </message>
    <message>
        <source>emul_245</source>
        <translation>Accelerometer error</translation>
    </message>
    <message>
        <source>emul_246</source>
        <translation>Bluetooth on</translation>
    </message>
    <message>
        <source>emul_247</source>
        <translation>Wi-Fi on</translation>
    </message>
    <message>
        <source>emul_248</source>
        <translation>Iridium on</translation>
    </message>
    <message>
        <source>emul_249</source>
        <translation>Inertial navigation on</translation>
    </message>
    <message>
        <source>emul_060</source>
        <translation>GSM level</translation>
    </message>
    <message>
        <source>emul_061</source>
        <translation>Engine hours</translation>
    </message>
    <message>
        <source>emul_109</source>
        <translation>Engine hours (running under load)</translation>
    </message>
    <message>
        <source>emul_108</source>
        <translation>Engine hours (running without load)</translation>
    </message>
    <message>
        <source>emul_075</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>emul_081</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>emul_251</source>
        <translation>Navigation sensor state</translation>
    </message>
    <message>
        <source>emul_252</source>
        <translation>navigation receiver</translation>
    </message>
    <message>
        <source>emul_253</source>
        <translation>valid navigation</translation>
    </message>
    <message>
        <source>emul_254</source>
        <translation>Number of satellites</translation>
    </message>
    <message>
        <source>emul_255</source>
        <translation>Time of the valid coordinates</translation>
    </message>
    <message>
        <source>emul_256</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>emul_257</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>emul_085</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>emul_086</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_087</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>emul_088</source>
        <translation>Mileage</translation>
    </message>
    <message>
        <source>emul_089</source>
        <translation>Last path segment</translation>
    </message>
    <message>
        <source>emul_090</source>
        <translation>Time of the last segment</translation>
    </message>
    <message>
        <source>emul_091</source>
        <translation>Valid time</translation>
    </message>
    <message>
        <source>emul_133</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>emul_242</source>
        <translation>GSM jamming</translation>
    </message>
    <message>
        <source>emul_058</source>
        <translation>Functional modules status</translation>
    </message>
    <message>
        <source>emul_008</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>const_006</source>
        <translation>m</translation>
    </message>
    <message>
        <source>const_007</source>
        <translation>km</translation>
    </message>
    <message>
        <source>emul_067</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>emul_068</source>
        <translation>Main supply</translation>
    </message>
    <message>
        <source>emul_069</source>
        <translation>Backup supply</translation>
    </message>
    <message>
        <source>emul_260</source>
        <translation>Sensor states</translation>
    </message>
    <message>
        <source>emul_262</source>
        <translation>Pulse counters</translation>
    </message>
    <message>
        <source>emul_263</source>
        <translation>Analogue-frequency sensors</translation>
    </message>
    <message>
        <source>emul_076</source>
        <translation>Temperature sensors</translation>
    </message>
    <message>
        <source>emul_264</source>
        <translation>High-precision humidity and temperature sensors</translation>
    </message>
    <message>
        <source>emul_265</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>emul_266</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>emul_259</source>
        <translation>at analogue input</translation>
    </message>
    <message>
        <source>emul_261</source>
        <translation>Discrete inputs</translation>
    </message>
    <message>
        <source>emul_006</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>const_010</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>const_008</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>emul_080</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_124</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>emul_165</source>
        <translation>Fuel flow sensor</translation>
    </message>
    <message>
        <source>emul_269</source>
        <translation>General</translation>
    </message>
    <message>
        <source>emul_270</source>
        <translation>Supply chamber mode</translation>
    </message>
    <message>
        <source>emul_271</source>
        <translation>Return chamber mode</translation>
    </message>
    <message>
        <source>emul_272</source>
        <translation>Engine mode by consumption</translation>
    </message>
    <message>
        <source>emul_273</source>
        <translation>Power status</translation>
    </message>
    <message>
        <source>emul_129</source>
        <translation>Fault information</translation>
    </message>
    <message>
        <source>emul_169</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_170</source>
        <translation>Trip fuel consumption</translation>
    </message>
    <message>
        <source>emul_171</source>
        <translation>Current flow rate</translation>
    </message>
    <message>
        <source>emul_280</source>
        <translation>Supply chamber</translation>
    </message>
    <message>
        <source>emul_282</source>
        <translation>Total fuel volume of the chamber</translation>
    </message>
    <message>
        <source>emul_283</source>
        <translation>Flow rate of the chamber</translation>
    </message>
    <message>
        <source>emul_284</source>
        <translation>Temperature of the chamber</translation>
    </message>
    <message>
        <source>emul_281</source>
        <translation>Return chamber</translation>
    </message>
    <message>
        <source>emul_268</source>
        <translation>Fuel level sensor</translation>
    </message>
    <message>
        <source>const_011</source>
        <translation>l</translation>
    </message>
    <message>
        <source>const_012</source>
        <translation>l/h</translation>
    </message>
    <message>
        <source>emul_092</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>emul_093</source>
        <translation>Fuel level</translation>
    </message>
    <message>
        <source>emul_285</source>
        <translation>by volume</translation>
    </message>
    <message>
        <source>emul_286</source>
        <translation>in percent</translation>
    </message>
    <message>
        <source>emul_098</source>
        <translation>Liquid level in the diesel filter</translation>
    </message>
    <message>
        <source>emul_094</source>
        <translation>Total fuel consumption</translation>
    </message>
    <message>
        <source>emul_095</source>
        <translation>Total mileage</translation>
    </message>
    <message>
        <source>emul_096</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>emul_099</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_100</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>emul_101</source>
        <translation>Accelerator pedal position</translation>
    </message>
    <message>
        <source>emul_102</source>
        <translation>Brake pedal position</translation>
    </message>
    <message>
        <source>emul_103</source>
        <translation>Engine load</translation>
    </message>
    <message>
        <source>emul_104</source>
        <translation>Total engine running time</translation>
    </message>
    <message>
        <source>emul_105</source>
        <translation>Distance to service</translation>
    </message>
    <message>
        <source>emul_127</source>
        <translation>Safety state events</translation>
    </message>
    <message>
        <source>emul_126</source>
        <translation>Safety state flags</translation>
    </message>
    <message>
        <source>emul_295</source>
        <translation>Ignition on</translation>
    </message>
    <message>
        <source>emul_296</source>
        <translation>Factory alarm armed</translation>
    </message>
    <message>
        <source>emul_297</source>
        <translation>Vehicle locked with the factory key fob</translation>
    </message>
    <message>
        <source>emul_298</source>
        <translation>Key in the ignition</translation>
    </message>
    <message>
        <source>emul_299</source>
        <translation>Dynamic ignition 2 on</translation>
    </message>
    <message>
        <source>emul_300</source>
        <translation>Front passenger door open</translation>
    </message>
    <message>
        <source>emul_301</source>
        <translation>Rear passenger doors open</translation>
    </message>
    <message>
        <source>emul_293</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>emul_302</source>
        <translation>Driver door open</translation>
    </message>
    <message>
        <source>emul_303</source>
        <translation>Passenger doors open</translation>
    </message>
    <message>
        <source>emul_304</source>
        <translation>Boot open</translation>
    </message>
    <message>
        <source>emul_305</source>
        <translation>Bonnet open</translation>
    </message>
    <message>
        <source>emul_306</source>
        <translation>Handbrake applied</translation>
    </message>
    <message>
        <source>emul_307</source>
        <translation>Foot brake pressed</translation>
    </message>
    <message>
        <source>emul_308</source>
        <translation>Engine running</translation>
    </message>
    <message>
        <source>emul_309</source>
        <translation>Webasto</translation>
    </message>
    <message>
        <source>emul_310</source>
        <translation>Malfunction indicator lamps</translation>
    </message>
    <message>
        <source>emul_311</source>
        <translation>Diagnostic trouble code</translation>
    </message>
    <message>
        <source>emul_128</source>
        <translation>Crash controllers</translation>
    </message>
    <message>
        <source>emul_320</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>emul_321</source>
        <translation>Oil pressure / level</translation>
    </message>
    <message>
        <source>emul_322</source>
        <translation>Coolant temperature / level</translation>
    </message>
    <message>
        <source>emul_323</source>
        <translation>Handbrake system</translation>
    </message>
    <message>
        <source>emul_324</source>
        <translation>Battery charging</translation>
    </message>
    <message>
        <source>emul_325</source>
        <translation>AIRBAG</translation>
    </message>
    <message>
        <source>emul_326</source>
        <translation>Check engine</translation>
    </message>
    <message>
        <source>emul_327</source>
        <translation>Lighting fault</translation>
    </message>
    <message>
        <source>emul_328</source>
        <translation>Low tyre pressure</translation>
    </message>
    <message>
        <source>emul_329</source>
        <translation>Worn brake pads</translation>
    </message>
    <message>
        <source>emul_330</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>emul_331</source>
        <translation>ABS (anti-lock braking)</translation>
    </message>
    <message>
        <source>emul_332</source>
        <translation>Low fuel level</translation>
    </message>
    <message>
        <source>emul_333</source>
        <translation>Service due soon</translation>
    </message>
    <message>
        <source>emul_334</source>
        <translation>ESP (electronic stability)</translation>
    </message>
    <message>
        <source>emul_335</source>
        <translation>Glow plug indicator</translation>
    </message>
    <message>
        <source>emul_336</source>
        <translation>FAP (particulate filter)</translation>
    </message>
    <message>
        <source>emul_337</source>
        <translation>EPC (electronic pressure control)</translation>
    </message>
    <message>
        <source>emul_338</source>
        <translation>Side lights</translation>
    </message>
    <message>
        <source>emul_339</source>
        <translation>Dipped beam</translation>
    </message>
    <message>
        <source>emul_340</source>
        <translation>Main beam</translation>
    </message>
    <message>
        <source>emul_341</source>
        <translation>Ready to drive</translation>
    </message>
    <message>
        <source>emul_342</source>
        <translation>Cruise control</translation>
    </message>
    <message>
        <source>emul_343</source>
        <translation>Automatic retarder</translation>
    </message>
    <message>
        <source>emul_344</source>
        <translation>Manual retarder</translation>
    </message>
    <message>
        <source>emul_345</source>
        <translation>Air conditioning on</translation>
    </message>
    <message>
        <source>emul_346</source>
        <translation>Driver seat belt</translation>
    </message>
    <message>
        <source>emul_347</source>
        <translation>Passenger seat belt</translation>
    </message>
    <message>
        <source>emul_287</source>
        <translation>Last event</translation>
    </message>
    <message>
        <source>emul_097</source>
        <translation>Axle load</translation>
    </message>
    <message>
        <source>const_013</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>const_014</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>emul_110</source>
        <translation>Extended navigation</translation>
    </message>
    <message>
        <source>emul_349</source>
        <translation>High-precision navigation</translation>
    </message>
    <message>
        <source>emul_355</source>
        <translation>Current base station</translation>
    </message>
    <message>
        <source>emul_357</source>
        <translation>Cell ID (CellID)</translation>
    </message>
    <message>
        <source>emul_358</source>
        <translation>Location area code (LAC)</translation>
    </message>
    <message>
        <source>emul_359</source>
        <translation>Mobile country code (MCC)</translation>
    </message>
    <message>
        <source>emul_360</source>
        <translation>Mobile network code (MNC)</translation>
    </message>
    <message>
        <source>emul_361</source>
        <translation>Signal level</translation>
    </message>
    <message>
        <source>emul_125</source>
        <translation>State</translation>
    </message>
    <message>
        <source>emul_350</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>emul_351</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>emul_354</source>
        <translation>Time of the last LBS data</translation>
    </message>
    <message>
        <source>emul_356</source>
        <translation>Neighbouring base station No.</translation>
    </message>
    <message>
        <source>emul_363</source>
        <translation>Built-in accelerometer</translation>
    </message>
    <message>
        <source>emul_364</source>
        <translation>Virtual accelerometer sensors</translation>
    </message>
    <message>
        <source>emul_367</source>
        <translation>Tilt from the local vertical</translation>
    </message>
    <message>
        <source>emul_368</source>
        <translation>Tilt from the plumb line (pitch)</translation>
    </message>
    <message>
        <source>emul_369</source>
        <translation>Tilt from the plumb line (roll)</translation>
    </message>
    <message>
        <source>emul_362</source>
        <translation>Driving style</translation>
    </message>
    <message>
        <source>emul_145</source>
        <translation>Maximum speed over the period</translation>
    </message>
    <message>
        <source>emul_370</source>
        <translation>Maximum acceleration</translation>
    </message>
    <message>
        <source>emul_371</source>
        <translation>Maximum braking</translation>
    </message>
    <message>
        <source>emul_372</source>
        <translation>Maximum angular acceleration</translation>
    </message>
    <message>
        <source>emul_144</source>
        <translation>Maximum vertical acceleration over the period</translation>
    </message>
    <message>
        <source>emul_373</source>
        <translation>Time increment</translation>
    </message>
    <message>
        <source>emul_146</source>
        <translation>Duration above the threshold</translation>
    </message>
    <message>
        <source>emul_374</source>
        <translation>Speed thresholds state</translation>
    </message>
    <message>
        <source>emul_376</source>
        <translation>Acceleration thresholds state</translation>
    </message>
    <message>
        <source>emul_377</source>
        <translation>Braking thresholds state</translation>
    </message>
    <message>
        <source>emul_378</source>
        <translation>Left turn thresholds state</translation>
    </message>
    <message>
        <source>emul_379</source>
        <translation>Right turn thresholds state</translation>
    </message>
    <message>
        <source>emul_380</source>
        <translation>Vertical acceleration thresholds state</translation>
    </message>
    <message>
        <source>emul_365</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>emul_366</source>
        <translation>Linear acceleration, axis</translation>
    </message>
    <message>
        <source>emul_375</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>emul_151</source>
        <translation>Unit state</translation>
    </message>
    <message>
        <source>emul_381</source>
        <translation>Refrigeration unit online</translation>
    </message>
    <message>
        <source>emul_382</source>
        <translation>Door open</translation>
    </message>
    <message>
        <source>emul_384</source>
        <translation>Refrigerator temperature</translation>
    </message>
    <message>
        <source>emul_385</source>
        <translation>in section</translation>
    </message>
    <message>
        <source>emul_386</source>
        <translation>set point</translation>
    </message>
    <message>
        <source>emul_154</source>
        <translation>Ambient air temperature</translation>
    </message>
    <message>
        <source>emul_155</source>
        <translation>Coolant temperature</translation>
    </message>
    <message>
        <source>emul_156</source>
        <translation>Battery voltage</translation>
    </message>
    <message>
        <source>emul_157</source>
        <translation>Battery current</translation>
    </message>
    <message>
        <source>emul_158</source>
        <translation>Running hours on the engine</translation>
    </message>
    <message>
        <source>emul_159</source>
        <translation>Running hours on mains power</translation>
    </message>
    <message>
        <source>emul_387</source>
        <translation>Number of errors</translation>
    </message>
    <message>
        <source>emul_388</source>
        <translation>Most important error code</translation>
    </message>
    <message>
        <source>emul_389</source>
        <translation>2nd most important error code</translation>
    </message>
    <message>
        <source>emul_390</source>
        <translation>3rd most important error code</translation>
    </message>
    <message>
        <source>emul_391</source>
        <translation>4th most important error code</translation>
    </message>
    <message>
        <source>emul_392</source>
        <translation>5th most important error code</translation>
    </message>
    <message>
        <source>emul_393</source>
        <translation>6th most important error code</translation>
    </message>
    <message>
        <source>emul_163</source>
        <translation>Engine state</translation>
    </message>
    <message>
        <source>emul_394</source>
        <translation>Compressor configuration</translation>
    </message>
    <message>
        <source>emul_383</source>
        <translation>Unit type</translation>
    </message>
    <message>
        <source>const_015</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>const_016</source>
        <translation>h</translation>
    </message>
    <message>
        <source>const_017</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>emul_186</source>
        <translation>Tyre pressure sensors</translation>
    </message>
    <message>
        <source>emul_408</source>
        <translation>Sensor No.</translation>
    </message>
    <message>
        <source>emul_409</source>
        <translation>Wheel No.</translation>
    </message>
    <message>
        <source>emul_410</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>emul_077</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>emul_179</source>
        <translation>Passenger counters</translation>
    </message>
    <message>
        <source>emul_411</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>emul_131</source>
        <translation>Tachograph data</translation>
    </message>
    <message>
        <source>emul_427</source>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>emul_428</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>emul_429</source>
        <translation>«Ferry / Train» mode</translation>
    </message>
    <message>
        <source>emul_430</source>
        <translation>«Out of scope» mode</translation>
    </message>
    <message>
        <source>emul_431</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>emul_191</source>
        <translation>Driver display</translation>
    </message>
    <message>
        <source>emul_194</source>
        <translation>Auto-announcer</translation>
    </message>
    <message>
        <source>emul_448</source>
        <translation>Announcer on</translation>
    </message>
    <message>
        <source>emul_449</source>
        <translation>Object in a geofence</translation>
    </message>
    <message>
        <source>emul_450</source>
        <translation>Geofence matches the route</translation>
    </message>
    <message>
        <source>emul_451</source>
        <translation>Off the route</translation>
    </message>
    <message>
        <source>emul_452</source>
        <translation>SD card error</translation>
    </message>
    <message>
        <source>emul_189</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>emul_453</source>
        <translation>Camera available</translation>
    </message>
    <message>
        <source>emul_454</source>
        <translation>Automatic shooting on</translation>
    </message>
    <message>
        <source>emul_187</source>
        <translation>External tilt sensor</translation>
    </message>
    <message>
        <source>emul_199</source>
        <translation>Presence in geofences</translation>
    </message>
    <message>
        <source>emul_412</source>
        <translation>Driver activity</translation>
    </message>
    <message>
        <source>emul_413</source>
        <translation>Driver card</translation>
    </message>
    <message>
        <source>emul_135</source>
        <translation>Odometer</translation>
    </message>
    <message>
        <source>emul_083</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>emul_192</source>
        <translation>Current driver state</translation>
    </message>
    <message>
        <source>emul_193</source>
        <translation>Last message index</translation>
    </message>
    <message>
        <source>emul_196</source>
        <translation>Last geozone ID</translation>
    </message>
    <message>
        <source>emul_197</source>
        <translation>Last stop ID</translation>
    </message>
    <message>
        <source>emul_198</source>
        <translation>Current route ID</translation>
    </message>
    <message>
        <source>emul_457</source>
        <translation>Deviation on axis</translation>
    </message>
    <message>
        <source>emul_458</source>
        <translation>Geofence</translation>
    </message>
    <message>
        <source>emul_205</source>
        <translation>1-byte parameters</translation>
    </message>
    <message>
        <source>emul_207</source>
        <translation>2-byte parameters</translation>
    </message>
    <message>
        <source>emul_209</source>
        <translation>4-byte parameters</translation>
    </message>
    <message>
        <source>emul_211</source>
        <translation>8-byte parameters</translation>
    </message>
    <message>
        <source>emul_206</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>emul_208</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>emul_210</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>emul_212</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>emul_460</source>
        <translation>Contents of the dynamic part</translation>
    </message>
    <message>
        <source>emul_461</source>
        <translation>TM key</translation>
    </message>
    <message>
        <source>emul_258</source>
        <translation>Sensors</translation>
    </message>
    <message>
        <source>emul_267</source>
        <translation>Fuel flow and level sensors</translation>
    </message>
    <message>
        <source>emul_348</source>
        <translation>Extra navigation</translation>
    </message>
    <message>
        <source>emul_149</source>
        <translation>Refrigeration unit</translation>
    </message>
    <message>
        <source>emul_178</source>
        <translation>Additional</translation>
    </message>
    <message>
        <source>emul_204</source>
        <translation>User parameters</translation>
    </message>
    <message>
        <source>emul_459</source>
        <translation>Extra packet</translation>
    </message>
    <message>
        <source>emul_216</source>
        <translation>Disarmed</translation>
    </message>
    <message>
        <source>emul_217</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>emul_218</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>emul_219</source>
        <translation>Storage mode</translation>
    </message>
    <message>
        <source>emul_220</source>
        <translation>No jamming</translation>
    </message>
    <message>
        <source>emul_221</source>
        <translation>Jamming suspected</translation>
    </message>
    <message>
        <source>emul_222</source>
        <translation>Jamming detected</translation>
    </message>
    <message>
        <source>emul_240</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>emul_241</source>
        <translation>Roaming</translation>
    </message>
    <message>
        <source>emul_250</source>
        <translation>None</translation>
    </message>
    <message>
        <source>emul_274</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>emul_275</source>
        <translation>Nominal mode</translation>
    </message>
    <message>
        <source>emul_276</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>emul_277</source>
        <translation>Tampering</translation>
    </message>
    <message>
        <source>emul_278</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>emul_279</source>
        <translation>Interference</translation>
    </message>
    <message>
        <source>emul_288</source>
        <translation>No event</translation>
    </message>
    <message>
        <source>emul_289</source>
        <translation>Vehicle locked</translation>
    </message>
    <message>
        <source>emul_290</source>
        <translation>Vehicle unlocked</translation>
    </message>
    <message>
        <source>emul_291</source>
        <translation>Boot open</translation>
    </message>
    <message>
        <source>emul_292</source>
        <translation>Re-arming signal</translation>
    </message>
    <message>
        <source>emul_294</source>
        <translation>Energy saving mode</translation>
    </message>
    <message>
        <source>emul_312</source>
        <translation>Malfunction lamp on</translation>
    </message>
    <message>
        <source>emul_313</source>
        <translation>Red «Stop» lamp on</translation>
    </message>
    <message>
        <source>emul_314</source>
        <translation>Amber «Warning» lamp on</translation>
    </message>
    <message>
        <source>emul_315</source>
        <translation>«Protect» lamp on</translation>
    </message>
    <message>
        <source>emul_316</source>
        <translation>Malfunction lamp flashing</translation>
    </message>
    <message>
        <source>emul_317</source>
        <translation>Red «Stop» lamp flashing</translation>
    </message>
    <message>
        <source>emul_318</source>
        <translation>Amber «Warning» lamp flashing</translation>
    </message>
    <message>
        <source>emul_319</source>
        <translation>«Protect» lamp flashing</translation>
    </message>
    <message>
        <source>emul_352</source>
        <translation>no</translation>
    </message>
    <message>
        <source>emul_353</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>emul_395</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>emul_396</source>
        <translation>ThermoKing SLX series</translation>
    </message>
    <message>
        <source>emul_397</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>emul_398</source>
        <translation>engine off</translation>
    </message>
    <message>
        <source>emul_399</source>
        <translation>heating</translation>
    </message>
    <message>
        <source>emul_400</source>
        <translation>cooling</translation>
    </message>
    <message>
        <source>emul_401</source>
        <translation>defrost</translation>
    </message>
    <message>
        <source>emul_402</source>
        <translation>no revolutions, engine stopped</translation>
    </message>
    <message>
        <source>emul_403</source>
        <translation>diesel running, low revolutions</translation>
    </message>
    <message>
        <source>emul_404</source>
        <translation>diesel running, high revolutions</translation>
    </message>
    <message>
        <source>emul_405</source>
        <translation>Running on mains</translation>
    </message>
    <message>
        <source>emul_406</source>
        <translation>start-stop mode</translation>
    </message>
    <message>
        <source>emul_407</source>
        <translation>continuous mode</translation>
    </message>
    <message>
        <source>emul_414</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>emul_415</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>emul_416</source>
        <translation>Workshop</translation>
    </message>
    <message>
        <source>emul_417</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>emul_418</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>emul_419</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>emul_420</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>emul_421</source>
        <translation>Availability</translation>
    </message>
    <message>
        <source>emul_422</source>
        <translation>Driving</translation>
    </message>
    <message>
        <source>emul_423</source>
        <translation>No card</translation>
    </message>
    <message>
        <source>emul_424</source>
        <translation>Not authorised</translation>
    </message>
    <message>
        <source>emul_425</source>
        <translation>Authorised</translation>
    </message>
    <message>
        <source>emul_426</source>
        <translation>Could not be ejected</translation>
    </message>
    <message>
        <source>emul_017</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>emul_432</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>emul_433</source>
        <translation>On call</translation>
    </message>
    <message>
        <source>emul_434</source>
        <translation>On a trip</translation>
    </message>
    <message>
        <source>emul_435</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>emul_436</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>emul_437</source>
        <translation>Returning</translation>
    </message>
    <message>
        <source>emul_438</source>
        <translation>At work</translation>
    </message>
    <message>
        <source>emul_439</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>emul_440</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>emul_441</source>
        <translation>Lunch</translation>
    </message>
    <message>
        <source>emul_442</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>emul_443</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>emul_444</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>emul_445</source>
        <translation>Unloading</translation>
    </message>
    <message>
        <source>emul_446</source>
        <translation>Breakdown</translation>
    </message>
    <message>
        <source>emul_447</source>
        <translation>Accident</translation>
    </message>
    <message>
        <source>emul_455</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>emul_456</source>
        <translation>No room on the card</translation>
    </message>
</context>
<!-- end editor-taru3 -->

</TS>
