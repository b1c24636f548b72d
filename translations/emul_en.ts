<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</context>
<!-- end emulation-player -->

<!-- begin editor-taru1 -->
<!-- end editor-taru1 -->

<!-- begin editor-taru2 -->
<!-- end editor-taru2 -->

<!-- begin editor-taru3 -->
<!-- end editor-taru3 -->

</TS>
