-- @params: @STOKKODU TEXT, @PLASIYERMI BIT
-- What the supplier's (factory) stock means for a product; representatives also see the quantity.
SELECT CASE WHEN s.TEDARIKCI_STOK > 0 THEN
              CASE WHEN ifnull(@PLASIYERMI, 0) <> 0
                   THEN ifnull(t.ACIKLAMA, s.MARKA) || ' stoğunda ' || CAST(s.TEDARIKCI_STOK AS INTEGER) || ' '
                        || s.OLCU_BR1 || ' var. Temin süresi ' || ifnull(t.TEMIN_GUN, 7) || ' gün.'
                   ELSE 'Tedarikçi stoğunda var. Temin süresi ' || ifnull(t.TEMIN_GUN, 7) || ' gün.' END
            ELSE 'Tedarikçi stoğunda yok.' END AS ACIKLAMA
FROM TB_STOKSABIT s
LEFT JOIN TB_TEDARIKCI t ON t.MARKA = s.MARKA
WHERE s.STOK_KODU = @STOKKODU;
