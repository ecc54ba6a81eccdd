<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="volcano" tilewidth="512" tileheight="384" tilecount="41" columns="0">
 <tileoffset x="-4" y="4"/>
 <tile id="0"><image width="136" height="136" source="../art/land/volcano/road-full.svg"/></tile>
 <tile id="1"><image width="136" height="136" source="../art/land/volcano/road-top.svg"/></tile>
 <tile id="2"><image width="136" height="136" source="../art/land/volcano/road-bottom.svg"/></tile>
 <tile id="3"><image width="136" height="136" source="../art/land/volcano/road-side.svg"/></tile>
 <tile id="4"><image width="136" height="136" source="../art/land/volcano/road-corner-top.svg"/></tile>
 <tile id="5"><image width="136" height="136" source="../art/land/volcano/road-corner-bottom.svg"/></tile>
 <tile id="6"><image width="136" height="136" source="../art/land/volcano/road-inner-top.svg"/></tile>
 <tile id="7"><image width="136" height="136" source="../art/land/volcano/road-inner-bottom.svg"/></tile>
 <tile id="8"><image width="136" height="136" source="../art/land/volcano/road-top-2.svg"/></tile>
 <tile id="9"><image width="136" height="136" source="../art/land/volcano/road-bottom-2.svg"/></tile>
 <tile id="10"><image width="136" height="136" source="../art/land/volcano/road-top-3.svg"/></tile>
 <tile id="11"><image width="136" height="136" source="../art/land/volcano/road-bottom-3.svg"/></tile>
 <tile id="12"><image width="136" height="136" source="../art/land/volcano/pool-full.svg"/></tile>
 <tile id="13"><image width="136" height="136" source="../art/land/volcano/pool-top.svg"/></tile>
 <tile id="14"><image width="136" height="136" source="../art/land/volcano/pool-bottom.svg"/></tile>
 <tile id="15"><image width="136" height="136" source="../art/land/volcano/pool-side.svg"/></tile>
 <tile id="16"><image width="136" height="136" source="../art/land/volcano/pool-corner-top.svg"/></tile>
 <tile id="17"><image width="136" height="136" source="../art/land/volcano/pool-corner-bottom.svg"/></tile>
 <tile id="18"><image width="136" height="136" source="../art/land/volcano/pool-inner-top.svg"/></tile>
 <tile id="19"><image width="136" height="136" source="../art/land/volcano/pool-inner-bottom.svg"/></tile>
 <tile id="20"><image width="384" height="256" source="../art/land/volcano/patch-light.svg"/></tile>
 <tile id="21"><image width="384" height="256" source="../art/land/volcano/patch-dark.svg"/></tile>
 <tile id="22"><image width="128" height="128" source="../art/land/volcano/mark-pebbles.svg"/></tile>
 <tile id="23"><image width="128" height="128" source="../art/land/volcano/mark-specks.svg"/></tile>
 <tile id="24"><image width="128" height="128" source="../art/land/volcano/mark-flagstones.svg"/></tile>
 <tile id="25"><image width="128" height="128" source="../art/land/volcano/ripple.svg"/></tile>
 <tile id="26"><image width="128" height="128" source="../art/land/volcano/crust.svg"/></tile>
 <tile id="27"><image width="128" height="128" source="../art/land/volcano/fissure.svg"/></tile>
 <tile id="28"><image width="128" height="128" source="../art/land/volcano/cinders.svg"/></tile>
 <tile id="29"><image width="128" height="128" source="../art/land/volcano/embers.svg"/></tile>
 <tile id="30"><image width="128" height="128" source="../art/land/volcano/cracks.svg"/></tile>
 <tile id="31"><image width="128" height="128" source="../art/land/volcano/rock.svg"/></tile>
 <tile id="32"><image width="256" height="160" source="../art/land/volcano/boulders.svg"/></tile>
 <tile id="33"><image width="128" height="160" source="../art/land/volcano/ruby.svg"/></tile>
 <tile id="34"><image width="256" height="160" source="../art/land/volcano/ribs.svg"/></tile>
 <tile id="35"><image width="192" height="256" source="../art/land/volcano/charred-tree.svg"/></tile>
 <tile id="36"><image width="224" height="256" source="../art/land/volcano/spires.svg"/></tile>
 <tile id="37"><image width="288" height="256" source="../art/land/volcano/cone.svg"/></tile>
 <tile id="38"><image width="128" height="128" source="../art/land/volcano/vent.svg"/></tile>
 <tile id="39"><image width="192" height="160" source="../art/land/volcano/basalt.svg"/></tile>
 <tile id="40"><image width="512" height="384" source="../art/land/volcano/lair.svg"/></tile>
</tileset>
