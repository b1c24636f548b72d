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
