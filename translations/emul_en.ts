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
