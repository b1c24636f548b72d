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
